#pragma once

#include "Controlls/KvButton.h"

#include <string>

struct rank_info_t;

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

/// One row of a ranking: place, name, profession and the ranked value; the player's own row is marked. Its tag is
/// the player's role id.
class RankCell : public KvButton {
public:
    static constexpr const char* kImage = "rank/1.png";
    static constexpr const char* kSelectedImage = "rank/3.png";
    static constexpr const char* kOwnImage = "rank/sele.png";
    static constexpr int kCellPriority = -21;
    static constexpr int kLevelRanking = 1;
    static constexpr int kPowerRanking = 2;

    static RankCell* create(int priority) { return engine::create<RankCell>(priority); }
    bool init(int priority);

    /// The value column's text of a ranking type: "Lv.%d", "%d", or for any other type the weekly recharge.
    static std::string valueText(int type, unsigned value);
    /// The value column's title of a ranking type.
    static const char* valueTitle(int type);

    void loadData(const rank_info_t& row, int type);
    /// Shows or hides the selection over the row; the own row stays marked.
    void setSelect(bool selected);

    int getPrority() const { return m_priority; }
    void setPrority(int priority) { m_priority = priority; }
    const std::string& getUserName() const { return m_name; }
    void setUserName(const std::string& name) { m_name = name; }

private:
    engine::LabelTTF* addColumn(const char* placeholder, float x);

    int m_priority = 0;
    std::string m_name;
    bool m_own = false;
    engine::Weak<engine::Sprite> m_overlay;
    engine::Weak<engine::LabelTTF> m_rank;
    engine::Weak<engine::LabelTTF> m_nameLabel;
    engine::Weak<engine::LabelTTF> m_profession;
    engine::Weak<engine::LabelTTF> m_value;
};
