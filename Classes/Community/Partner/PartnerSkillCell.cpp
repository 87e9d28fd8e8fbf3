/*
 * Builds a selectable list row for one partner skill. create() prepares the row and puts the skill
 * card in it; setPartnerSkill() then fills the card and adds the wearer's name and, on request, a
 * button. The row retains the skill but holds its card only weakly, as the card lives as a child.
 */
#include "Community/Partner/PartnerSkillCell.h"

#include "Community/Partner/PnlPartnerSkillCell.h"
#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "QualityColors.h"

using namespace engine;

namespace {

const Point kCardPlace{55, 45};
const Point kOwnerPlace{380, 70};
const Point kButtonPlace{420, 30};
constexpr float kOwnerSize = 16;
constexpr float kButtonCaptionSize = 20;
const Color kCaptionColour{255, 250, 0};

} // namespace

// A failed image set-up gives null, while a card that cannot be opened only leaves the row without
// one.
PartnerSkillCell* PartnerSkillCell::create(const char* image, int priority) {
    PartnerSkillCell* cell = create();
    if (!cell || !cell->initWithFile(image, kSelectedImage, nullptr, priority, false)) {
        return nullptr;
    }
    if (PnlPartnerSkillCell* card = PnlPartnerSkillCell::open()) {
        card->setPosition(kCardPlace);
        cell->addChild(card);
        cell->m_card = card;
    }
    return cell;
}

void PartnerSkillCell::setPartnerSkill(PartnerSkill* skill, bool withButton) {
    m_skill = skill;
    // A null skill just clears the stored one; nothing drawn changes.
    if (!skill) {
        return;
    }
    if (PnlPartnerSkillCell* card = m_card.get()) {
        card->setPartnerSkill(*skill);
    }
    // An owner id of 0 means that nobody wears the skill, which also decides the button's caption
    // below.
    if (skill->ownerId != 0) {
        Sprite* plate = Sprite::create("PnlPartnerResource/partner_skill_frame_bottom.png");
        plate->setPosition(kOwnerPlace);
        addChild(plate);
        LabelTTF* worn = LabelTTF::create("装备于", "Arial-BoldMT", kOwnerSize);
        worn->setColor(kCaptionColour);
        worn->setPosition(kOwnerPlace);
        const PartnerConf_t* owner = GameData::getPartnerConf(skill->ownerId);
        LabelTTF* name = LabelTTF::create(owner ? owner->name : "", "Arial-BoldMT", kOwnerSize);
        name->setColor(qualityColor(owner ? owner->quarty : 0));
        name->setAnchorPoint({0, 0});
        // The name is a child of the caption, so an x equal to the caption's width makes it start
        // right where the caption ends.
        name->setPosition(worn->getContentSize().width, 0);
        worn->addChild(name);
        addChild(worn, 1);
    }
    if (withButton) {
        KvButton* button =
            KvButton::createWithFileAndPriority("public/public_btn_red.png", "public/public_btn_red_light.png",
                                                "public/public_btn_gray.png", getProirity());
        button->setLbl(skill->ownerId != 0 ? "卸下" : "装备", "Arial-BoldMT", kButtonCaptionSize, 0);
        button->setPosition(kButtonPlace);
        addChild(button, 1);
    }
}
