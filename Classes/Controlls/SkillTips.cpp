/*
 * Fills a tip from the bottom upwards: description, damage and effect lines, then icon, level and
 * name, with the height set last from the rows used. The two handlers are stored first and run
 * when Fun1 or Fun2 is called; each of these then closes the tip. An unknown skill adds neither
 * texts nor buttons.
 */
#include "Controlls/SkillTips.h"

#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Player/PartnerData.h"

namespace {

constexpr float kWidth = 280;
constexpr float kBase = 70;
constexpr float kLineWidth = 220;
constexpr engine::Size kDescriptionBox{220, 60};
constexpr int kRowsOfDescription = 4;
constexpr float kTextX = 30;
constexpr float kNameX = 135;
constexpr float kCaptionSize = 18;
constexpr int kIconZ = 2;
constexpr int kRowsAboveContent = 8;

} // namespace

void SkillTips::setSkill(PartnerData* partner, const Handler& upgrade, const Handler& change) {
    m_upgrade = upgrade;
    m_change = change;
    const unsigned skillId = partner != nullptr ? partner->equippedSkill.skill_id : 0;
    const PartnerSkillConf_t* skill = GameData::getPartnerSkillConf(skillId);
    if (skill == nullptr) {
        engine::log("no tip for partner skill %u", skillId);
        return;
    }
    const unsigned level = GameData::getPartnerSkillLvByExp(skillId, partner->equippedSkill.exp);
    int row = 0;
    const auto rowY = [](int r) { return kBase + kRow * static_cast<float>(r); };
    if (!skill->desc.empty()) {
        engine::LabelTTF* words =
            engine::LabelTTF::create(skill->desc, kFont, kTextSize, kDescriptionBox, engine::TextAlignment::Left);
        words->setAnchorPoint(engine::kAnchorBottomLeft);
        words->setPosition(kTextX, kBase);
        addChild(words);
        addSplitLine({kTextX, 140}, kLineWidth);
        // The text box fills y 70 to 130 and the line sits at 140, so the next text starts four
        // rows up.
        row = kRowsOfDescription;
    }
    addText(engine::format("技能附加伤害增加%d", skill->addHurt), kWhite, {kTextX, rowY(row++)});
    addText("技能效果", kGreen, {kTextX, rowY(row++)});

    KvButton* icon = KvButton::create("public/public_bag_frame.png", kIconPriority);
    icon->setImage(engine::format("skillicon/skillicon_%u.png", skillId).c_str(), kIconZ);
    icon->setLbl(engine::format("LV.%u", level).c_str(), kFont, kCaptionSize, 0);
    icon->setAnchorPoint(engine::kAnchorBottomLeft);
    // With a description, the two lines above take rows 4 and 5, so row is 6: the icon sits at row
    // 8, the level at 9, the name at 10, and the tip's height is that of row 14.
    icon->setPosition(kTextX, rowY(row + 2));
    addChild(icon);
    addText(engine::format("LV.%u", level), kGreen, {kNameX, rowY(row + 3)});
    addText(skill->name, kGold, {kNameX, rowY(row + 4)});

    addActionButton("升级技能", {70, 40}, {this, &SkillTips::Fun1});
    addActionButton("更换", {220, 40}, {this, &SkillTips::Fun2});
    setContentSize({kWidth, rowY(row + kRowsAboveContent)});
}

void SkillTips::Fun1(engine::Node* sender) {
    // Keeps the tip alive through the handler, which may drop the last other reference before
    // closeTips() runs.
    const engine::Retained<SkillTips> self = this;
    if (m_upgrade) {
        m_upgrade(sender);
    }
    closeTips();
}

void SkillTips::Fun2(engine::Node* sender) {
    const engine::Retained<SkillTips> self = this;
    if (m_change) {
        m_change(sender);
    }
    closeTips();
}
