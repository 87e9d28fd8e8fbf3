#pragma once

#include "Controlls/KvButton.h"
#include "Engine/Core/Retained.h"

struct CmtBossMission;
namespace engine {
class LabelTTF;
class Node;
class Sprite;
} // namespace engine

/// One elite boss of a town's page: its portrait on a pedestal with its name, level and stars; locked until the
/// server reports it, greyed once it was fought today.
class BossCell : public KvButton {
public:
    /// The server's fought value of a boss fought today.
    static constexpr int kFoughtToday = 1;
    /// The fought value of a boss whose earlier bosses are still to beat.
    static constexpr int kEarlierFirst = -1;

    static BossCell* create(const char* image, int priority);
    bool initWithFile(const char* image, int priority) override;

    void loadData(const CmtBossMission& boss);
    void setLock(bool locked);
    bool isLocked() const { return m_locked; }
    void setHasFighted(int state);
    int getHasFighted() const { return m_fought; }
    void setGlow(bool shown);
    void createStar(int count, bool grey);
    /// The level a hero needs to enter the boss's stage.
    void setLblBossLevel(int level);
    engine::LabelTTF* getLblBossLevel() const { return m_level.get(); }

    /// Where the plate under the level and the name stands, from the middle of the floor, and how far it is
    /// narrowed: it spans the two texts, which meet at the middle, with a margin, and is never wider than its picture.
    struct Plate {
        float shift = 0;
        float scaleX = 1;
    };
    static Plate plateUnder(float levelWidth, float nameWidth, float pictureWidth);

private:
    void setLook(bool grey);
    void fitPlate();

    engine::Weak<engine::Sprite> m_pedestal;
    engine::Weak<engine::Sprite> m_lock;
    engine::Weak<engine::Sprite> m_glow;
    engine::Weak<engine::Sprite> m_floor;
    engine::Weak<engine::Sprite> m_portrait;
    engine::Weak<engine::Sprite> m_foughtMark;
    engine::Weak<engine::Node> m_stars;
    engine::Weak<engine::Sprite> m_countBg;
    engine::Weak<engine::LabelTTF> m_name;
    engine::Weak<engine::LabelTTF> m_level;
    int m_fought = 0;
    bool m_locked = true;
};
