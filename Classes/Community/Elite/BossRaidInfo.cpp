#include "Community/Elite/BossRaidInfo.h"

#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Config/MonsterConf.h"
#include "Controlls/ColorLabelTTF.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/Protocol/Records.h"
#include "Player/UserData.h"

#include <algorithm>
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
constexpr engine::Color kGain{150, 255, 0};
constexpr engine::Color kItem{255, 250, 0};
constexpr engine::Color kBossName{255, 0, 0};

std::string bossName(uint32_t stage) {
    const MissionConf_t* row = GameData::getBattleMission(stage);
    const MonsterUnitConf* boss = row ? GameData::getMonsterConf(static_cast<unsigned>(row->bossID)) : nullptr;
    return boss ? boss->name : std::string();
}

/// The battle's lines before they are raised so that the lowest stands at 0.
class Lines {
public:
    explicit Lines(engine::Node& row) : m_row(row) {}

    void add(engine::Node* line, float x, float y) {
        line->setAnchorPoint({0, 0});
        line->setPosition(x, y);
        m_row.addChild(line);
        m_lines.push_back(line);
        m_lowest = std::min(m_lowest, y);
    }
    void add(const std::string& text, float x, float y, engine::Color colour) {
        engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, kFontSize);
        label->setColor(colour);
        add(label, x, y);
    }

    /// Experience and silver share the first line below `top`; the items follow 25 apart while the bag has room.
    /// Gives the last line's y; the experience goes to the player.
    float addGains(const std::vector<item_unit_t>& units, float top, int& freeSlots) {
        const float first = top - kLine;
        bool expShown = false;
        bool silverShown = false;
        float last = first;
        for (const item_unit_t& unit : units) {
            if (unit.item_id == kExp && !expShown) {
                add(engine::format("经验X%d", static_cast<int>(unit.count)), 0, first, kGain);
                UserData::sharedInstance()->addExp(unit.count);
                expShown = true;
            } else if (unit.item_id == kSilver && !silverShown) {
                add(engine::format("银两X%d", static_cast<int>(unit.count)), kSilverX, first, kGain);
                silverShown = true;
            } else if (unit.item_id > kExp && freeSlots > 0) {
                const item* row = GameData::getItem(unit.item_id);
                last -= kLine;
                add(engine::format("%s * %d", row ? row->item_name.c_str() : "", static_cast<int>(unit.count)), 0, last,
                    kItem);
                --freeSlots;
            }
        }
        return last;
    }

    float lowest() const { return m_lowest; }
    void raise(float by) {
        for (engine::Node* line : m_lines) {
            line->setPositionY(line->getPositionY() + by);
        }
    }

private:
    engine::Node& m_row;
    std::vector<engine::Node*> m_lines;
    float m_lowest = 0;
};

} // namespace

BossRaidInfo* BossRaidInfo::create(const auto_battle_t& battle, int index, int freeSlots) {
    return engine::create<BossRaidInfo>(battle, index, freeSlots);
}

bool BossRaidInfo::init(const auto_battle_t& battle, int index, int freeSlots) {
    if (!Sprite::init()) {
        return false;
    }
    setTag(static_cast<int32_t>(battle.stage_id));
    Lines lines(*this);
    ColorLabelTTF* title =
        ColorLabelTTF::create(engine::format("第%d轮战斗:  $挑战精英%s$", index + 1, bossName(battle.stage_id).c_str()),
                              {255, 255, 255}, {kBossName}, kFont, kFontSize);
    if (title) {
        lines.add(title, 0, 0);
    }
    const float dropsEnd = lines.addGains(battle.drops, 0, freeSlots);
    const float prizeTitle = dropsEnd - kBlockGap;
    lines.add("通关奖励:", 0, prizeTitle, {255, 255, 255});
    lines.addGains(battle.clear_rewards, prizeTitle, freeSlots);
    const float end = lines.lowest();
    lines.raise(-end);
    setContentSize({kWidth, kBottomMargin - end});
    if (index > 0) {
        engine::Sprite* separator = engine::Sprite::create("public/public_line.png");
        separator->setScaleX(kSeparatorWidth);
        separator->setPosition(kWidth / 2, kSeparatorAbove - end);
        addChild(separator);
    }
    m_bagLeft = freeSlots;
    return true;
}
