/*
 * Builds the text rows of one battle downwards from y 0, so every line lies at zero or below,
 * while add records each line and the lowest y. Once both blocks are placed, layOut lifts all
 * recorded lines by that depth and derives the row's height from it.
 */
#include "Controlls/RaidLines.h"

#include "Config/GameData.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kFont = "Arial-BoldMT";
constexpr float kFontSize = 20;
constexpr float kLine = 25;
constexpr float kBlockGap = 30;
constexpr float kSilverX = 120;
constexpr float kBottomMargin = 50;
constexpr float kSeparatorAbove = 37;
constexpr float kSeparatorWidth = 1.5f;
constexpr uint32_t kSilver = 0;
constexpr uint32_t kExp = 1;
constexpr engine::Color kPlain{255, 255, 255};
constexpr engine::Color kGain{150, 255, 0};
constexpr engine::Color kItem{255, 250, 0};

engine::LabelTTF* lineOf(const std::string& text, engine::Color colour) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, kFontSize);
    label->setColor(colour);
    return label;
}

} // namespace

void RaidLines::layOut(engine::Node& row, engine::Node* title, const std::vector<item_unit_t>& gains,
                       const std::vector<item_unit_t>& clearRewards, bool afterAnother, int* freeSlots) {
    RaidLines lines(row, freeSlots);
    if (title) {
        lines.add(title, 0, 0);
    }
    // Without items, the gains end at -25 and the heading lands at -25 - 30 = -55. Two reward
    // items then stand at -105 and -130, so everything rises by 130 and the row is 180 high.
    const float prizeTitle = lines.addGains(gains, 0) - kBlockGap;
    lines.add("通关奖励:", 0, prizeTitle);
    lines.addGains(clearRewards, prizeTitle);
    // Raised so that the lowest line sits on the row's base.
    const float end = lines.m_lowest;
    for (engine::Node* line : lines.m_lines) {
        line->setPositionY(line->getPositionY() - end);
    }
    row.setContentSize({kWidth, kBottomMargin - end});
    if (afterAnother) {
        engine::Sprite* separator = engine::Sprite::create("public/public_line.png");
        separator->setScaleX(kSeparatorWidth);
        // The rule is not among the recorded lines, so it applies the lift itself and ends up 37
        // above the title's base.
        separator->setPosition(kWidth / 2, kSeparatorAbove - end);
        row.addChild(separator);
    }
}

void RaidLines::add(engine::Node* line, float x, float y) {
    line->setAnchorPoint({0, 0});
    line->setPosition(x, y);
    m_row.addChild(line);
    m_lines.push_back(line);
    m_lowest = std::min(m_lowest, y);
}

void RaidLines::add(const char* text, float x, float y) {
    add(lineOf(text, kPlain), x, y);
}

float RaidLines::addGains(const std::vector<item_unit_t>& units, float top) {
    const float first = top - kLine;
    bool expShown = false;
    bool silverShown = false;
    // Starting here reserves the shared line even when the block has neither experience nor
    // silver; the first item always goes one line lower.
    float last = first;
    for (const item_unit_t& unit : units) {
        if (unit.item_id == kExp && !expShown) {
            add(lineOf(engine::format("经验X%d", static_cast<int>(unit.count)), kGain), 0, first);
            expShown = true;
        } else if (unit.item_id == kSilver && !silverShown) {
            add(lineOf(engine::format("银两X%d", static_cast<int>(unit.count)), kGain), kSilverX, first);
            // Gains are laid out before clearance rewards and so use up slots first: with two free
            // and three items, two are listed. Further experience or silver entries match no
            // branch and are skipped.
            silverShown = true;
        } else if (unit.item_id > kExp && bagHasRoom()) {
            const item* row = GameData::getItem(unit.item_id);
            last -= kLine;
            // An item without a configuration row still takes a line and a slot, with an empty
            // name.
            add(lineOf(engine::format("%s * %d", row ? row->item_name.c_str() : "", static_cast<int>(unit.count)),
                       kItem),
                0, last);
            if (m_freeSlots) {
                --*m_freeSlots;
            }
        }
    }
    return last;
}
