#include "Community/Partner/PnlEnlistScrollItem.h"

#include "Config/GameData.h"
#include "Controlls/ProfessionText.h"
#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Player/PartnerData.h"
#include "QualityColors.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "Util/CommonUtility.h"

#include <string>

using namespace engine;

namespace {

constexpr uint32_t kDismiss = 0;
constexpr int kPickStep = 18;
constexpr int kPickSubStep = 5;
constexpr int32_t kQualityFrameTag = 1;

} // namespace

TouchLayer* PnlEnlistScrollItem::loadLayer() {
    m_enlist->setTouchPriority(kButtonPriority);
    m_remove->setTouchPriority(kButtonPriority);
    m_battle->setVisible(false);
    return this;
}

void PnlEnlistScrollItem::setItem(int partnerId, const char* name, int level, [[maybe_unused]] int aptitude,
                                  const char* portraitPath, int quality, int hp, int outAttack, int inAttack,
                                  int toughness, int outDefence, int inDefence,
                                  [[maybe_unused]] const char* talentText) {
    m_partnerId = partnerId;
    m_name->setString(name ? name : "");
    m_name->setColor(qualityColor(static_cast<uint32_t>(quality)));
    m_portrait->removeAllChildren();
    Sprite* portrait = Sprite::create(portraitPath ? portraitPath : "");
    portrait->setPosition(m_portrait->getContentSize().width / 2, m_portrait->getContentSize().height / 2);
    m_portrait->addChild(portrait);
    // The quality's frame, stretched over the card's frame.
    m_frame->removeChildByTag(kQualityFrameTag);
    Sprite* frame = Sprite::create(format("PnlPartnerResource/partner_enlist_%d.png", quality));
    const Size area = m_frame->getContentSize();
    const Size picture = frame->getContentSize();
    if (picture.width > 0 && picture.height > 0) {
        frame->setScaleX(area.width / picture.width);
        frame->setScaleY(area.height / picture.height);
    }
    frame->setPosition(area.width / 2, area.height / 2);
    m_frame->addChild(frame, 0, kQualityFrameTag);
    setLevel(level);
    const PartnerConf_t* row = GameData::getPartnerConf(partnerId);
    m_job->setString(std::string(professionText(row ? row->profession : -1)));
    int index = 0;
    for (LabelTTF* label :
         {m_hp.get(), m_outAttack.get(), m_inAttack.get(), m_toughness.get(), m_outDefence.get(), m_inDefence.get()}) {
        const int values[] = {hp, outAttack, inAttack, toughness, outDefence, inDefence};
        label->setString(std::to_string(values[index++]));
    }
    m_enlist->setTag(partnerId);
    m_remove->setTag(partnerId);
}

void PnlEnlistScrollItem::showPartner(PartnerData& partner) {
    partner.refreshBaseAttr();
    const PartnerConf_t* row = GameData::getPartnerConf(static_cast<int>(partner.getRoleId()));
    char talent[64] = "";
    if (row) {
        CommonUtility::getTalentString(talent, row->talent, row->talent_value);
    }
    const int id = static_cast<int>(partner.getRoleId());
    setItem(id, row ? row->name.c_str() : "", partner.getLV(), static_cast<int>(partner.aptitude),
            format("headicon/headicon_%d.png", id).c_str(), static_cast<int>(partner.getQuality()), partner.getMaxHp(),
            partner.getOutAttack(), partner.getInAttack(), partner.getToughness(), partner.getOutDefence(),
            partner.getInDefence(), talent);
}

void PnlEnlistScrollItem::setLevel(int level) {
    m_level->setString(std::to_string(level));
}

void PnlEnlistScrollItem::setBtnTitle(const char* text) {
    for (const Button::State state : {Button::State::Normal, Button::State::Highlighted, Button::State::Disabled}) {
        m_enlist->setTitleForState(text ? text : "", state);
    }
}

void PnlEnlistScrollItem::setBtnTitle2(const char* text) {
    for (const Button::State state : {Button::State::Normal, Button::State::Highlighted, Button::State::Disabled}) {
        m_remove->setTitleForState(text ? text : "", state);
    }
}

void PnlEnlistScrollItem::onEnlistClick(Node* sender) {
    if (m_enlistAction) {
        m_enlistAction(sender);
        return;
    }
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (tutorial->getTutorialStatus() == kTutorialShow && tutorial->isCurTutorial(kPickStep, kPickSubStep)) {
        KvTutorialLayer::getInstance()->removeControlTip();
        tutorial->setNextTutorialStatus(kTutorialConfirm);
    }
    if (m_delegate) {
        m_delegate->onEnlistScrollItemEnlistClick(m_partnerId);
    }
}

void PnlEnlistScrollItem::onRemovePartnerClick(Node* sender) {
    if (m_secondAction) {
        m_secondAction(sender);
        return;
    }
    OnlineManager::sharedManager()->userRecallPartner(static_cast<uint32_t>(m_partnerId), kDismiss);
}
