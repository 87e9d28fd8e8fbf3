/*
 * Fills the arena's worship window and runs its three kinds of homage, numbered 1 to 3 from
 * dearest to cheapest. Loading hides the gates the VIP level does not open, shows the wallet and
 * asks for the worship info, whose reply names the top players and marks the kinds already paid.
 * The two gold kinds pass through a reminder box before a request goes out, while the silver kind
 * is sent straight from its button. The kind last sent is kept in m_sentKind until the completion
 * notice marks it as done.
 */
#include "Community/Arena/PnlWorShipLayer.h"

#include "Community/Vip/VipLayer.h"
#include "Config/GameData.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvLblButton.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/ArenaMessages.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

// One below the window's own priority, so a link inside the window does not share its value.
constexpr int kLinkPriority = priority::kWindow - 1;
constexpr const char* kFont = "Arial-BoldMT";
constexpr float kFontSize = 22;
const Color kLink{255, 250, 0};
const Color kDone{255, 0, 0};
constexpr float kPictureScale = 0.5f;
// Negative, so the picture hangs below the name label it is a child of.
constexpr float kPictureDrop = -120;
// Indexed by kind - 1, the same order as m_buttons and m_status.
constexpr const char* kDoneMarks[] = {"已膜拜", "已敬仰", "已佩服"};
constexpr const char* kNoGold = "您的黄金不足，无法进行膜拜，是否充值？";

} // namespace

// Listening starts here, before loadLayer sends the info request, so the reply finds its handler
// in place.
PnlWorShipLayer::PnlWorShipLayer() {
    observe(note::WORSHIPINFO_NOTE, &PnlWorShipLayer::onWorshipInfoComplete);
    observe(note::WORSHIP_NOTE, &PnlWorShipLayer::onWorshipComplete);
    observe(note::SETUSERATTR_NOTE, &PnlWorShipLayer::refresh);
}

TouchLayer* PnlWorShipLayer::loadLayer() {
    setPrority(priority::kWindow);
    m_frame->setPosition(Global::_ui_width / 2, Global::_ui_heigth / 2);
    const int vip = UserData::sharedInstance()->getVipLevel();
    // Hiding the gate's node is the only gate: the requests themselves do not look at the VIP level.
    if (GameData::getVipFunction(vip, kLowFunction) == 0) {
        m_lowGate->setVisible(false);
        // Index 1 is the status place of kind 2, so markDone(2) later clears this link along with
        // anything else there.
        addVipLink(m_status[1], "VIP1可敬仰");
    }
    if (GameData::getVipFunction(vip, kHighFunction) == 0) {
        m_highGate->setVisible(false);
        addVipLink(m_status[0], "VIP3可膜拜");
    }
    m_wallet->add(m_gold, WalletLabels::Amount::kGold);
    m_wallet->add(m_silver, WalletLabels::Amount::kSilver);
    m_wallet->add(m_power, WalletLabels::Amount::kPower);
    // The labels must be added to the wallet first, as this shows their amounts at once; later
    // attribute changes go through refresh instead.
    updateValue();
    OnlineManager::sharedManager()->userGetWorshipInfo();
    return this;
}

void PnlWorShipLayer::addVipLink(Node* place, const char* text) {
    KvLblButton* link = KvLblButton::create(text, kFont, kFontSize, kLinkPriority);
    if (!link || !place) {
        return;
    }
    link->setColor(kLink);
    link->setLine(true);
    link->setEndCallback({this, &PnlWorShipLayer::onGotoVip});
    place->addChild(link);
}

void PnlWorShipLayer::onWorShip1([[maybe_unused]] Node* sender) {
    // The price is written into the text, so it has to change together with kHighGold; the text of
    // kind 2 is tied to kLowGold in the same way.
    if (RemindMessageBox* box = RemindMessageBox::create(RemindMessageBox::kWorshipHigh, "是否花费100黄金膜拜",
                                                         {this, &PnlWorShipLayer::worShip1}, {})) {
        box->showMessageBox();
    }
}

void PnlWorShipLayer::onWorShip2([[maybe_unused]] Node* sender) {
    if (RemindMessageBox* box = RemindMessageBox::create(RemindMessageBox::kWorshipLow, "是否花费20黄金敬仰",
                                                         {this, &PnlWorShipLayer::worShip2}, {})) {
        box->showMessageBox();
    }
}

void PnlWorShipLayer::worShip1([[maybe_unused]] Node* sender) {
    // Gold is compared when the box is confirmed, not when it opens, since the amount can change
    // in between. Exactly 100 is enough.
    if (UserData::sharedInstance()->getGold() < kHighGold) {
        GoldGuideMessageBox::showGetGuideLayer(kNoGold);
        return;
    }
    OnlineManager::sharedManager()->userWorshipTop(1);
    // The completion handler receives no kind, so the one sent has to be remembered for it.
    m_sentKind = 1;
}

void PnlWorShipLayer::worShip2([[maybe_unused]] Node* sender) {
    if (UserData::sharedInstance()->getGold() < kLowGold) {
        GoldGuideMessageBox::showGetGuideLayer(kNoGold);
        return;
    }
    OnlineManager::sharedManager()->userWorshipTop(2);
    m_sentKind = 2;
}

void PnlWorShipLayer::onWorShip3([[maybe_unused]] Node* sender) {
    // No reminder box comes first here: the tap itself spends the silver, and a shortage opens the
    // guide for getting more.
    if (UserData::sharedInstance()->getyxb() < kSilver) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行当前膜拜");
        return;
    }
    OnlineManager::sharedManager()->userWorshipTop(3);
    m_sentKind = 3;
}

void PnlWorShipLayer::onGotoVip([[maybe_unused]] Node* sender) {
    if (VipLayer* vip = VipLayer::create()) {
        addChild(vip, 10);
    }
}

// Kinds outside 1 to 3 are ignored, which covers the initial m_sentKind of 0 when a completion
// arrives before anything was sent.
void PnlWorShipLayer::markDone(uint32_t kind) {
    if (kind < 1 || kind > m_buttons.size()) {
        return;
    }
    const size_t index = kind - 1;
    m_buttons[index]->setVisible(false);
    Node* place = m_status[index];
    // Clearing first removes a VIP link and also keeps a repeated call from stacking two marks.
    place->removeAllChildrenWithCleanup(true);
    LabelTTF* mark = LabelTTF::create(kDoneMarks[index], kFont, kFontSize);
    mark->setColor(kDone);
    mark->setAnchorPoint({0.5f, 0.5f});
    place->addChild(mark);
}

void PnlWorShipLayer::onWorshipComplete() {
    markDone(m_sentKind);
}

void PnlWorShipLayer::onWorshipInfoComplete(Object* reply) {
    const auto* payload = dynamic_cast<const NotificeObject*>(reply);
    const auto* info = payload ? payload->message<cli_user_get_worship_info_out>() : nullptr;
    if (!info) {
        return;
    }
    for (uint32_t kind = 1; kind <= m_buttons.size(); ++kind) {
        // Bit kind - 1 stands for the kind: a mask of 5 (binary 101) marks kinds 1 and 3 and
        // leaves 2 open.
        if ((info->worship_mask & (1u << (kind - 1))) != 0) {
            markDone(kind);
        }
    }
    for (size_t i = 0; i < info->top.size() && i < m_names.size(); ++i) {
        const user_arena_rank_info_t& row = info->top[i];
        // A young server may have fewer than three ranked: their places stay empty.
        if (row.user_id == 0) {
            continue;
        }
        LabelTTF* name = m_names[i];
        name->setString(row.nick.str());
        // The picture is a child of the label, so a second reply must drop the old one first. The
        // name is set before that because the picture is centred on the label's new width.
        name->removeAllChildrenWithCleanup(true);
        Sprite* picture = Sprite::create(format("rolepic/role_%u.png", row.role_type));
        picture->setScale(kPictureScale);
        picture->setPosition(name->getContentSize().width / 2, kPictureDrop);
        name->addChild(picture);
    }
}

void PnlWorShipLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
