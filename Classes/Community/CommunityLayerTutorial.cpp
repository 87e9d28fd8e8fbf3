// The hub's part in the guided tutorial: it points the arrow at its buttons, unfolds the bar, shows the new-feature
// picture, and marks buttons with a glow.

#include "Community/CommunityLayer.h"
#include "Config/GameData.h"
#include "Config/TutorialConfig.h"
#include "Controlls/KvScaleButton.h"
#include "Player/UserData.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/ControlTips.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

#include <algorithm>
#include <string_view>

using namespace engine;

namespace {

enum StepKind : int { kOpening = 1, kFeatureGuide = 2, kOperateGuide = 3 };

constexpr int kRoleStep = 19;
constexpr int kChooserTowerIcon = 307;
constexpr int kChooserPotIcon = 308;
constexpr int kChooserMissionIcon = 309;

// Feature-guide steps that need no picture: they confirm at once.
constexpr int kConfirmAtOnce[] = {10, 15, 21, 24, 26, 39, 41, 45, 49, 51};
// Control ids that unfold the bar before the arrow points.
constexpr int kUnfoldingIds[] = {1001, 1002, 1003, 2004, 1004, 1005, 2001, 2006, 2008};

template <size_t N>
bool isIn(const int (&list)[N], int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The hub button of a tutorial control id, or 0.
int buttonOfControl(int controlId) {
    switch (controlId) {
    case 1001:
        return kMenuRole;
    case 1002:
        return kMenuEquipment;
    case 1003:
    case 2004:
        return kMenuSkill;
    case 1004:
    case 1005:
        return kMenuInForce;
    case 1011:
        return kMenuRank;
    case 1012:
        return kMenuVillage;
    case 2001:
        return kMenuSignIn;
    case 2002:
        return kMenuEliteBoss;
    case 2003:
        return kMenuMoneyTree;
    case 2006:
        return kMenuActivity;
    case 2008:
        return kMenuArena;
    default:
        return 0;
    }
}

const OperateConfig_t* operation(const TutorialConfig_t& row, int index) {
    return index >= 0 && static_cast<size_t>(index) < row.operations.size() ? &row.operations[index] : nullptr;
}

void confirmNow() {
    TutorialManager::getInstance()->setNextTutorialStatus(kTutorialConfirm);
}

// How far inside a bar button the arrow's tip stays, all through its swing.
constexpr float kTipInside = 12;

/// Points the overlay's arrow at a button of the bar, on its left (pointing right) or on its right. The bar's buttons
/// stand closer together than the overlay holds its arrow off, so at that distance the tip would rest on the
/// neighbouring button: the arrow is drawn in until its tip lies on the button itself, however it swings.
void pointAtBarButton(Node* button, std::string_view text, bool lift, bool arrowOnLeft) {
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    float dx = 0;
    if (button && overlay->arrow()) {
        // The swing goes to the left: away from a button on the arrow's right, into one on its left.
        const float inside = arrowOnLeft ? ControlTips::kBounce + kTipInside : kTipInside;
        const float reach = KvTutorialLayer::kArrowGap - overlay->arrow()->getContentSize().width / 2 -
                            button->getContentSize().width / 2 + inside;
        dx = arrowOnLeft ? reach : -reach;
    }
    overlay->addControlTip(button, text, lift, dx, 0, arrowOnLeft);
}

} // namespace

void CommunityLayer::putGlow(Node* button) {
    if (!button) {
        return;
    }
    if (Sprite* glow = EffectResource::sharedInstance()->spriteWithEffect(KvTutorialLayer::kGlowEffect,
                                                                          KvTutorialLayer::kGlowSeconds, true)) {
        const Size size = button->getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        button->removeChildByTag(kTutorialGlowTag);
        button->addChild(glow, 0, kTutorialGlowTag);
    }
}

void CommunityLayer::onShowTutorial(int step, int subStep) {
    checkShowTaskTips(false);
    UserData::sharedInstance()->resetFindTarget();
    standHero();
    const TutorialConfig_t* row = GameData::getTutorialConfByStep(step);
    if (!row) {
        return;
    }
    switch (row->type) {
    case kFeatureGuide: {
        if (subStep == 0) {
            if (isIn(kConfirmAtOnce, step)) {
                confirmNow();
            } else if (!showLaunchPicture(step)) {
                // Without the picture the player has nothing to touch: the step is done at once.
                confirmNow();
            }
            return;
        }
        const OperateConfig_t* op = operation(*row, subStep - 1);
        if (!op) {
            return;
        }
        if (isIn(kUnfoldingIds, op->func_id)) {
            showBottomAndRightBtnWithAction(false, false);
        }
        if (Node* button = menuButton(buttonOfControl(op->func_id))) {
            pointAtBarButton(button, op->describe, op->force == 1, true);
        }
        return;
    }
    case kOperateGuide: {
        if (subStep == 0) {
            showOperateTutorial(step);
            return;
        }
        const OperateConfig_t* op = operation(*row, subStep - 1);
        if (!op || (op->func_id != 1001 && op->func_id != 1002 && op->func_id != 1003 && op->func_id != 1005)) {
            return;
        }
        showBottomAndRightBtnWithAction(false, false);
        if (Node* button = menuButton(buttonOfControl(op->func_id))) {
            pointAtBarButton(button, op->describe, false, true);
        }
        return;
    }
    case kOpening: {
        if (row->operations.empty()) {
            checkShowTaskTips(false);
            if (!getChildByTag(kStoryTag)) {
                addOpeningStory();
            }
            return;
        }
        if (step == kRoleStep) {
            // Unfolded first: pointed at while folded, the arrow would stay where the button was under the toggle.
            showBottomAndRightBtnWithAction(false, false);
            const OperateConfig_t* op = operation(*row, subStep - 1);
            pointAtBarButton(menuButton(kMenuRole), op ? op->describe : std::string(), false, true);
        }
        return;
    }
    default:
        return;
    }
}

void CommunityLayer::onConfirmTutorial(int step, int subStep) {
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    overlay->removeControlTip();
    checkShowTaskTips(true);
    const TutorialConfig_t* row = GameData::getTutorialConfByStep(step);
    if (!row) {
        return;
    }
    if (row->type == kOpening) {
        if (row->operations.empty()) {
            checkShowTaskTips(true);
        } else if (step == kRoleStep) {
            showBottomAndRightBtnWithAction(false, false);
        }
        return;
    }
    if (row->type == kOperateGuide) {
        if (step == 0 && subStep == 0) {
            showBottomAndRightBtnWithAction(false, false);
        }
        return;
    }
    if (row->type != kFeatureGuide) {
        return;
    }
    if (subStep > 0) {
        pointAtChooserIcon(*row, subStep);
        return;
    }
    showBottomAndRightBtnWithAction(false, false);
    pointAtFeatureButton(*row);
}

void CommunityLayer::pointAtChooserIcon(const TutorialConfig_t& row, int subStep) {
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    const OperateConfig_t* op = operation(row, subStep - 1);
    const OperateConfig_t* next = operation(row, subStep);
    if (!op) {
        return;
    }
    int icon = 0;
    float dx = 0;
    if (op->func_id == 2006) {
        icon = kChooserTowerIcon;
        dx = -180;
    } else if (op->func_id == 2009) {
        icon = kChooserPotIcon;
        dx = -100;
    } else if (op->func_id == 2005) {
        icon = kChooserMissionIcon;
        dx = -20;
    } else {
        return;
    }
    // The chooser must be open in the menu node; without it there is nothing to point at.
    Node* target = chooserIcon(icon);
    if (!target) {
        return;
    }
    overlay->addControlTip(target, next ? next->describe : std::string(), false, dx, -50, true);
    putGlow(target);
}

void CommunityLayer::pointAtFeatureButton(const TutorialConfig_t& row) {
    int button = 0;
    bool pointArrow = true;
    bool arrowOnLeft = true;
    switch (row.func_id) {
    case 1001:
    case 1002:
    case 1003:
    case 1005:
        button = buttonOfControl(row.func_id);
        pointArrow = false;
        break;
    case 2003:
        button = kMenuMoneyTree;
        pointArrow = false;
        break;
    case 2006:
        button = kMenuActivity;
        pointArrow = false;
        break;
    case 1006:
        button = kMenuPartner;
        break;
    case 1008:
        button = kMenuBonus;
        break;
    case 1011:
        button = kMenuRank;
        break;
    case 2005:
    case 2009:
        button = kMenuActivity;
        break;
    case 2008:
        button = kMenuArena;
        break;
    case 2007:
        button = kMenuMall;
        arrowOnLeft = false;
        break;
    default:
        return;
    }
    KvScaleButton* target = menuButton(button);
    if (pointArrow && target) {
        const OperateConfig_t* first = operation(row, 0);
        pointAtBarButton(target, first ? first->describe : std::string(), first && first->force != 0, arrowOnLeft);
    }
    putGlow(target);
}
