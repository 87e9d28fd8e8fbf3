/*
 * Fills one skill card from a skill and its configuration row, adding the pictures and the
 * wearer's line as new children and writing the rest into the card's own labels.
 */
#include "Community/Partner/PnlPartnerSkillCell.h"

#include "Config/GameData.h"
#include "Engine/Core/Log.h"
#include "Player/PartnerSkill.h"
#include "QualityColors.h"

using namespace engine;

namespace {

constexpr float kIconY = 360;
constexpr float kOwnerY = 100;
constexpr float kOwnerX = 60;
constexpr float kOwnerSize = 18;
const Color kCaptionColour{255, 250, 0};

} // namespace

// Meant to be called once per opened card: the sprites and the wearer's line are added without
// removing earlier ones, so a second call would stack another set on top.
void PnlPartnerSkillCell::setPartnerSkill(const PartnerSkill& skill) {
    const PartnerSkillConf_t* row = GameData::getPartnerSkillConf(static_cast<unsigned>(skill.skillId));
    // Without a configuration row the card is still built, with quality 0, a damage of 0 and an
    // empty name.
    const int quality = row ? row->quarty : 0;
    const Size size = getContentSize();
    Sprite* background = Sprite::create(format("PnlPartnerResource/partner_enlist_%d.png", quality));
    const Size picture = background->getContentSize();
    // Stretches the picture to the card, each axis on its own: a card 200 wide and a picture 100
    // wide give a scale of 2. The check avoids dividing by zero for a picture without a size.
    if (picture.width > 0 && picture.height > 0) {
        background->setScaleX(size.width / picture.width);
        background->setScaleY(size.height / picture.height);
    }
    background->setPosition(size.width / 2, size.height / 2);
    // The negative order puts the background behind the children the card already has.
    addChild(background, -1);
    Sprite* frame = Sprite::create(format("public/public_frame_%d.png", quality));
    frame->setPosition(size.width / 2, kIconY);
    addChild(frame);
    Sprite* icon = Sprite::create(format("skillicon/skillicon_%d.png", skill.skillId));
    icon->setPosition(size.width / 2, kIconY);
    addChild(icon);
    // The level is worked out from the skill's experience.
    const unsigned level =
        GameData::getPartnerSkillLvByExp(static_cast<unsigned>(skill.skillId), static_cast<unsigned>(skill.exp));
    m_level->setString(std::to_string(level));
    m_desc->setString(format("攻击时增加%d伤害", row ? row->addHurt : 0));
    m_name->setString(row ? row->name : "");
    m_name->setColor(qualityColor(static_cast<uint32_t>(quality)));
    // An owner id of 0 means that nobody wears the skill.
    if (skill.ownerId != 0) {
        LabelTTF* worn = LabelTTF::create("装备于", "Arial-BoldMT", kOwnerSize);
        worn->setColor(kCaptionColour);
        worn->setPosition(kOwnerX, kOwnerY);
        const PartnerConf_t* owner = GameData::getPartnerConf(skill.ownerId);
        LabelTTF* name = LabelTTF::create(owner ? owner->name : "", "Arial-BoldMT", kOwnerSize);
        name->setColor(qualityColor(owner ? owner->quarty : 0));
        name->setAnchorPoint({0, 0});
        // The name is a child of the caption and anchored at its lower left corner, so it begins
        // where the caption ends: a caption 54 wide puts it at x = 54.
        name->setPosition(worn->getContentSize().width, 0);
        worn->addChild(name);
        addChild(worn);
    } else {
        LabelTTF* free = LabelTTF::create("未装备", "Arial-BoldMT", kOwnerSize);
        free->setPosition(size.width / 2, kOwnerY);
        addChild(free);
    }
}
