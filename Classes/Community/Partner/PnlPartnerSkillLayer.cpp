/*
 * Lists the partner skills as cards with an upgrade button each, in one of two orders. The
 * switches share a group whose callback rebuilds the whole list through createList, which loading
 * and refresh use as well. An upgrade button carries its skill's instance id as its tag, and
 * onUpgrade hands that id to the upgrade panel it opens over the list.
 */
#include "Community/Partner/PnlPartnerSkillLayer.h"

#include "Community/Partner/PnlPartnerSkillCell.h"
#include "Community/Partner/PnlPartnerSkillUpgradeLayer.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Values.h"
#include "Player/PartnerSkill.h"
#include "Player/PartnersData.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kListPriority = -23;
// One below the list's priority, so that the buttons lying on the cards get a touch before the
// list does.
constexpr int kButtonPriority = -24;
constexpr float kButtonY = 35;
constexpr float kCaptionSize = 18;
constexpr float kGap = 14;
constexpr int kPanelZ = 10;
const Point kBestFirstPlace{225, 530};
const Point kWorstFirstPlace{555, 530};

} // namespace

PnlPartnerSkillLayer::PnlPartnerSkillLayer() : m_sorts(KvGroup::create()) {
    m_sorts->setCallback({this, &PnlPartnerSkillLayer::onSelect});
}

TouchLayer* PnlPartnerSkillLayer::loadLayer() {
    setPrority(priority::kScreen);
    // The list is created before anything calls createList, which does nothing without it.
    m_list = PnlUtils::createListView(kListPriority, getChildByTag(kListArea));
    for (const auto& [tag, place] :
         {std::pair{kBestFirst, kBestFirstPlace}, std::pair{kWorstFirst, kWorstFirstPlace}}) {
        KvSelectButton* button =
            KvSelectButton::create("public/ticket_frame.png", "public/ticket_green.png", kButtonPriority, false);
        if (!button) {
            continue;
        }
        button->setTag(tag);
        button->setName(tag == kBestFirst ? "BtnBestFirst" : "BtnWorstFirst");
        button->setPosition(place);
        addChild(button);
        m_sorts->addBtn(button);
        if (tag == kBestFirst) {
            // Marks the switch that agrees with the list built below, which starts with the best
            // first.
            m_sorts->setSelectButton(button);
        }
    }
    createList(true);
    return this;
}

void PnlPartnerSkillLayer::refresh() {
    createList(true);
}

// A missing switch counts as best first.
void PnlPartnerSkillLayer::onSelect(Node* sortSwitch) {
    createList(!sortSwitch || sortSwitch->getTag() == kBestFirst);
}

// Builds fresh cards from the current skills on each call and hands them to the list, so changed
// levels or wearers show after a rebuild.
void PnlPartnerSkillLayer::createList(bool bestFirst) {
    KvListView* list = m_list.get();
    if (!list) {
        return;
    }
    Array* skills = PartnersData::sharedInstance()->getAllPartnerSkill(-1);
    std::vector<Node*> cards;
    for (size_t i = 0; i < skills->size(); ++i) {
        const PartnerSkill* skill = skills->at<PartnerSkill>(i);
        PnlPartnerSkillCell* card = skill ? PnlPartnerSkillCell::open() : nullptr;
        // An entry that is no partner skill, or a card that fails to open, is skipped.
        if (!card) {
            continue;
        }
        card->setPartnerSkill(*skill);
        KvButton* upgrade = KvButton::createWithFileAndPriority(
            "public/public_btn_red.png", "public/public_btn_red_light.png", nullptr, kButtonPriority);
        upgrade->setLbl("技能升级", "Arial-BoldMT", kCaptionSize, 0);
        // The instance id tells apart two copies of the same skill, which a skill id could not.
        upgrade->setTag(skill->instanceId);
        upgrade->setName("BtnSkillUpgrade");
        upgrade->setEndCallback({this, &PnlPartnerSkillLayer::onUpgrade});
        upgrade->setPosition(card->getContentSize().width / 2, kButtonY);
        // Order 1 keeps the button above the card's pictures.
        card->addChild(upgrade, 1);
        cards.push_back(card);
    }
    if (!bestFirst) {
        // The order delivered by getAllPartnerSkill is taken as best first, and nothing is sorted
        // here. The other order is its mirror image: A, B, C becomes C, B, A.
        std::ranges::reverse(cards);
    }
    list->setDistence(kGap);
    list->resetarr(cards, KvListView::Axis::Horizontal, KvListView::Container::Drop);
}

// The panel gets its skill and its delegate before it is added, so it is fully set up when it
// enters the scene. If it fails to open, the tap has no effect.
void PnlPartnerSkillLayer::onUpgrade(Node* button) {
    if (PnlPartnerSkillUpgradeLayer* panel = PnlPartnerSkillUpgradeLayer::open()) {
        panel->setSkill(button->getTag());
        panel->setDelegate(this);
        addChild(panel, kPanelZ);
    }
}
