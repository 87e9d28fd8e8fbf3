#include "Community/Stage/RaidInfo.h"

#include "Config/GameData.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/Protocol/Records.h"

#include <string>
#include <vector>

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
constexpr uint32_t kFirstItem = 2;
constexpr engine::Color kGain{150, 255, 0};
constexpr engine::Color kItem{255, 250, 0};

/// A row's lines before they are raised so that the lowest stands at 0.
class Lines {
public:
    explicit Lines(engine::Node& row) : m_row(row) {}

    void add(const std::string& text, float x, float y, engine::Color colour = {255, 255, 255}) {
        engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, kFontSize);
        label->setColor(colour);
        label->setAnchorPoint({0, 0});
        label->setPosition(x, y);
        m_row.addChild(label);
        m_labels.push_back(label);
    }

    /// Experience and silver share the first line below `top`, the items follow 25 apart; gives the last line's y.
    float addGains(const std::vector<item_unit_t>& units, float top) {
        const float first = top - kLine;
        bool expShown = false;
        bool silverShown = false;
        float last = first;
        for (const item_unit_t& unit : units) {
            if (unit.item_id == kExp && !expShown) {
                add(engine::format("经验X%d", static_cast<int>(unit.count)), 0, first, kGain);
                expShown = true;
            } else if (unit.item_id == kSilver && !silverShown) {
                add(engine::format("银两X%d", static_cast<int>(unit.count)), kSilverX, first, kGain);
                silverShown = true;
            } else if (unit.item_id >= kFirstItem) {
                const item* row = GameData::getItem(unit.item_id);
                last -= kLine;
                add(engine::format("%s * %d", row ? row->item_name.c_str() : "", static_cast<int>(unit.count)), 0, last,
                    kItem);
            }
        }
        return last;
    }

    void raise(float by) {
        for (engine::Node* label : m_labels) {
            label->setPositionY(label->getPositionY() + by);
        }
    }

private:
    engine::Node& m_row;
    std::vector<engine::Node*> m_labels;
};

} // namespace

RaidInfo* RaidInfo::create(const one_round_battle_prize_t& round) {
    return engine::create<RaidInfo>(round);
}

bool RaidInfo::init(const one_round_battle_prize_t& round) {
    if (!Sprite::init()) {
        return false;
    }
    Lines lines(*this);
    lines.add(engine::format("第%d轮战斗", static_cast<int>(round.round)), 0, 0);
    const float gainsEnd = lines.addGains(round.battle_gains, 0);
    const float prizeTitle = gainsEnd - kBlockGap;
    lines.add("通关奖励:", 0, prizeTitle);
    const float end = lines.addGains(round.clear_rewards, prizeTitle);
    // The title stands at -end, so the last line sits on the row's base.
    lines.raise(-end);
    setContentSize({kWidth, kBottomMargin - end});
    if (round.round > 1) {
        engine::Sprite* separator = engine::Sprite::create("public/public_line.png");
        separator->setScaleX(kSeparatorWidth);
        separator->setPosition(kWidth / 2, kSeparatorAbove - end);
        addChild(separator);
    }
    return true;
}
