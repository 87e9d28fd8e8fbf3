/*
 * Previews an inheritance between two partners in two modes and sends the one chosen. setData
 * fills both rows, the buttons send the two role ids with a price of 0 or 100, and the dialog
 * stays open until inheritPartnerSucc applies the answer to both partners and closes it. The
 * partners are held weakly, so each handler checks that they still exist.
 */
#include "Community/Partner/PnlInheritLayer.h"

#include "Config/GameData.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDialogPriority = -30;
// Indexed by the dialog's row: the free mode passes on half of the source's level, the gold mode
// four fifths.
constexpr float kRatios[] = {0.5f, 0.8f};
constexpr float kAptitudeShare = 0.5f;
constexpr int kGoldPrice = 100;
constexpr uint32_t kSourceFlag = 1;
constexpr uint32_t kInheritedFlag = 2;

std::string nameOf(const PartnerData* partner) {
    const PartnerConf_t* row = partner ? GameData::getPartnerConf(static_cast<int>(partner->getRoleId())) : nullptr;
    return row ? row->name : "";
}

} // namespace

PnlInheritLayer::PnlInheritLayer() {
    observe(note::INHERIT_PARTNER_NOTE, &PnlInheritLayer::inheritPartnerSucc);
}

GrayLayer* PnlInheritLayer::loadLayer() {
    setPrority(kDialogPriority);
    return this;
}

// Turns the share of the level into experience, adds it to the target's own and reads the level
// back. A source at level 25 with a ratio of 0.5 passes on 12, as the fraction is cut off; the
// target then gains the experience that getLVExp gives for level 12.
int PnlInheritLayer::previewLevel(const PartnerData& source, const PartnerData& target, float ratio) {
    const int passed = static_cast<int>(static_cast<float>(source.getLV()) * ratio);
    const int level = GameData::getLV(target.getExp() + GameData::getLVExp(passed));
    return std::min(level, source.getLV());
}

void PnlInheritLayer::setData(PartnerData* source, PartnerData* target) {
    m_source = source;
    m_target = target;
    // With a partner missing the labels stay as they are, and the inherit buttons do nothing
    // because they test the same two references.
    if (!source || !target) {
        return;
    }
    unsigned aptitude = 0;
    LIB_FORMULA::cal_partner_inherit_qualify(target->getRoleId(), source->getRoleId(), source->aptitude, kAptitudeShare,
                                             &aptitude);
    for (size_t row = 0; row < 2; ++row) {
        m_fromNames[row]->setString(nameOf(source));
        m_toNames[row]->setString(nameOf(target));
        m_levels[row]->setString(format("%d", previewLevel(*source, *target, kRatios[row])));
        // Both modes pass on the same aptitude.
        m_aptitudes[row]->setString(format("X%u", aptitude));
    }
}

void PnlInheritLayer::onInherit0([[maybe_unused]] Node* sender) {
    PartnerData* from = m_source.get();
    PartnerData* goal = m_target.get();
    if (from && goal) {
        OnlineManager::sharedManager()->userInheritPartner(static_cast<int>(from->getRoleId()),
                                                           static_cast<int>(goal->getRoleId()), 0);
    }
}

void PnlInheritLayer::onInherit1([[maybe_unused]] Node* sender) {
    PartnerData* from = m_source.get();
    PartnerData* goal = m_target.get();
    if (!from || !goal) {
        return;
    }
    // Gold is only compared here; it is deducted in inheritPartnerSucc by the amount the server
    // reports. Too little gold sends nothing and replaces this dialog with the offer to recharge.
    if (UserData::sharedInstance()->getGold() >= static_cast<uint32_t>(kGoldPrice)) {
        OnlineManager::sharedManager()->userInheritPartner(static_cast<int>(from->getRoleId()),
                                                           static_cast<int>(goal->getRoleId()), kGoldPrice);
        return;
    }
    if (GoldGuideMessageBox* box = GoldGuideMessageBox::create("您的黄金不足，无法进行黄金传承，是否充值？")) {
        KvTopLayer::getInstance()->addChild(box);
    }
    removeFromParent();
}

void PnlInheritLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}

void PnlInheritLayer::inheritPartnerSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_inherit_partner_out>() : nullptr;
    PartnerData* from = m_source.get();
    PartnerData* goal = m_target.get();
    if (!reply || !from || !goal) {
        return;
    }
    // The dialog writes the inheritance into both partners, as the server has; here the training is added.
    UserData::sharedInstance()->addGold(-static_cast<int>(reply->gold_spent));
    goal->addExp(reply->exp_gained);
    // The order has to match that of the trained array, as the two are added index by index;
    // trained may hold no more than these six entries.
    const int32_t gained[] = {reply->hp,           reply->outer_attack,  reply->outer_defence,
                              reply->inner_attack, reply->inner_defence, reply->force};
    for (size_t k = 0; k < goal->trained.size(); ++k) {
        goal->trained[k] += gained[k];
    }
    goal->aptitude += reply->aptitude_gained;
    // The flags are or-ed in, so a partner that has been both source and target carries 3.
    from->inheritFlags |= kSourceFlag;
    goal->inheritFlags |= kInheritedFlag;
    // The tip is built after the changes above, so it shows the target's new level and aptitude.
    KvTopLayer::getInstance()->ShowTip(format("您的伙伴%s成功继承了伙伴%s的毕生功力，等级提升到%d级，资质提升到X%d",
                                              nameOf(goal).c_str(), nameOf(from).c_str(), goal->getLV(), goal->aptitude)
                                           .c_str());
    // Removal from the parent may release the last reference to the dialog; this one keeps it
    // alive until the notification has been posted.
    Retained<PnlInheritLayer> self(this);
    removeFromParent();
    postNotification(note::PARTNER_INHERIT_NOTE);
}
