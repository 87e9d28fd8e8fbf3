/*
 * Fills one partner card and routes its two buttons. setItem does the drawing for both ways in: an
 * owner passes values it has worked out, or showPartner reads them from a carried partner. setItem
 * also stores the partner id that the buttons use, so it has to run before a tap can mean
 * anything. A handler set by the owner takes a button over completely; without one, the main
 * button calls the delegate and the second sends the dismissal.
 */
#include "Community/Partner/PnlEnlistScrollItem.h"

#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/ProfessionText.h"
#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Player/PartnerData.h"
#include "QualityColors.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "Util/CommonUtility.h"

using namespace engine;

namespace {

// The tutorial's step that has the player recall a partner here.
constexpr int kRecallStep = 18;
constexpr int kRecallSubStep = 5;
constexpr uint32_t kDismiss = 0;

void setTitle(Button* button, const char* text) {
    // The title is set for each of the three states so that it stays the same while the button is
    // pressed or disabled; null gives an empty title.
    for (const Button::State state : {Button::State::Normal, Button::State::Highlighted, Button::State::Disabled}) {
        button->setTitleForState(text ? text : "", state);
    }
}

} // namespace

TouchLayer* PnlEnlistScrollItem::loadLayer() {
    // Hidden from the start, so an owner that never calls showInBattle gets a card without the
    // mark.
    m_battleMark->setVisible(false);
    return this;
}

void PnlEnlistScrollItem::setItem(int partnerId, const char* name, int level, [[maybe_unused]] int aptitude,
                                  const char* portraitPath, int quality, int hp, int outAttack, int inAttack,
                                  int toughness, int outDefence, int inDefence,
                                  [[maybe_unused]] const char* talentText) {
    m_partnerId = partnerId;
    m_name->setString(name ? name : "");
    m_name->setColor(qualityColor(static_cast<uint32_t>(quality)));

    Sprite* head = Sprite::create(portraitPath ? portraitPath : "");
    const Size holder = m_portrait->getContentSize();
    head->setPosition(holder.width / 2, holder.height / 2);
    m_portrait->addChild(head);

    // The frame of the quality, drawn as large as the card's own.
    const Size frameSize = m_frame->getContentSize();
    // The size was read above because the new image may bring its own: a frame 200 wide that gets
    // an image 160 wide is scaled by 200 / 160 = 1.25. If the image cannot be loaded, the scene's
    // frame stays.
    if (SpriteFrame* frame =
            DxUtils::initSpriteFrameWithName(format("PnlPartnerResource/partner_enlist_%d.png", quality).c_str())) {
        m_frame->setDisplayFrame(frame);
        const Size drawn = m_frame->getContentSize();
        // An image of no size would make the scale a division by zero.
        if (drawn.width > 0 && drawn.height > 0) {
            m_frame->setScaleX(frameSize.width / drawn.width);
            m_frame->setScaleY(frameSize.height / drawn.height);
        }
    }

    setLevel(level);
    const PartnerConf_t* row = GameData::getPartnerConf(partnerId);
    // A partner without a table row is passed on as profession -1.
    m_profession->setString(std::string(professionText(row ? row->profession : -1)));
    const std::pair<LabelTTF*, int> values[] = {{m_hp, hp},
                                                {m_outAttack, outAttack},
                                                {m_inAttack, inAttack},
                                                {m_toughness, toughness},
                                                {m_outDefence, outDefence},
                                                {m_inDefence, inDefence}};
    for (const auto& [label, value] : values) {
        label->setString(format("%d", value));
    }
    // A handler set by the owner receives only the button, so the tag is how it learns the
    // partner.
    m_enlist->setTag(partnerId);
    m_remove->setTag(partnerId);
}

void PnlEnlistScrollItem::showPartner(PartnerData& partner) {
    // Must come before the getters below, or the card could show values from before the last
    // change.
    partner.refreshBaseAttr();
    const int id = static_cast<int>(partner.getRoleId());
    const PartnerConf_t* row = GameData::getPartnerConf(id);
    const std::string talent = row ? CommonUtility::talentText(row->talent, row->talent_value) : std::string();
    setItem(id, row ? row->name.c_str() : "", partner.getLV(), static_cast<int>(partner.aptitude),
            format("headicon/headicon_%d.png", id).c_str(), static_cast<int>(partner.getQuality()), partner.getMaxHp(),
            partner.getOutAttack(), partner.getInAttack(), partner.getToughness(), partner.getOutDefence(),
            partner.getInDefence(), talent.c_str());
}

void PnlEnlistScrollItem::setLevel(int level) {
    m_level->setString(format("%d", level));
}

void PnlEnlistScrollItem::setBtnTitle(const char* text) {
    setTitle(m_enlist, text);
}

void PnlEnlistScrollItem::setBtnTitle2(const char* text) {
    setTitle(m_remove, text);
}

void PnlEnlistScrollItem::onEnlistClick(Node* sender) {
    // Returns at once, so with the owner's handler set neither the tutorial step nor the delegate
    // is reached.
    if (m_enlistAction) {
        m_enlistAction(sender);
        return;
    }
    TutorialManager* tutorial = TutorialManager::existingInstance();
    if (tutorial && tutorial->isCurTutorial(kRecallStep, kRecallSubStep)) {
        KvTutorialLayer::getInstance()->removeControlTip();
        tutorial->setNextTutorialStatus(kTutorialConfirm);
    }
    // The delegate is held weakly, so a tap after the owner is gone does nothing here.
    if (PnlEnlistScrollItemDelegate* delegate = m_delegate.get()) {
        delegate->onEnlistScrollItemEnlistClick(m_partnerId);
    }
}

void PnlEnlistScrollItem::onRemovePartnerClick(Node* sender) {
    if (m_secondAction) {
        m_secondAction(sender);
        return;
    }
    // Only sends the request; the card neither hides nor removes itself, which is left to whoever
    // handles the reply.
    OnlineManager::sharedManager()->userRecallPartner(static_cast<uint32_t>(m_partnerId), kDismiss);
}
