#pragma once

#include "BattleScene/BattleUnitConf.h"
#include "BattleScene/MapObstacle.h"
#include "Engine/Core/Retained.h"

struct AttackInfo_t;
struct ThrowAttackConfig_t;
struct ThrowResource_t;
class BattleUnitSprite;

/// Which way a projectile flies: as its owner faces at launch, left or right.
enum kThrowSpriteDirection : int32_t {
    kThrowAsOwner = 0,
    kThrowLeft = 1,
    kThrowRight = 2,
};

/// A thrown object that flies, hits and explodes. It keeps a copy of its owner's stat block as it was at the throw,
/// so it hurts the same after the owner is gone.
class ThrowSprite : public MapObject {
public:
    /// (endX, endY) is the end point of a curved flight; `unused` is kept.
    static ThrowSprite* create(BattleUnitSprite* owner, const ThrowAttackConfig_t* row, const AttackInfo_t* attack,
                               int skillCode, const BattleUnitConf& stats, float unused, int direction, float endX,
                               float endY);
    virtual bool init(BattleUnitSprite* owner, const ThrowAttackConfig_t* row, const AttackInfo_t* attack,
                      int skillCode, const BattleUnitConf& stats, float unused, int direction, float endX, float endY);
    virtual int getskillConfIDLV() const { return m_skillCode; }
    virtual void setskillConfIDLV(int code) { m_skillCode = code; }
    /// Asks the battle world to take it out of its list and off the map.
    void removeFromParent() override;

    /// Moves one frame; the zero point when it removed itself.
    virtual engine::Point updatePos();
    virtual void explode(engine::Point point);
    /// The hit box in the battle layer.
    engine::Rect getAttackRect() const;
    int getAttackType() const;
    bool isFlipX() const { return m_mirrored; }
    void setAttacRectVisible(bool visible);
    virtual void destroy();
    void timeIsUp(float dt);

    BattleUnitSprite* getOwner() const { return m_owner; }
    const ThrowAttackConfig_t* getThrowConf() const { return m_row; }
    const ThrowResource_t* getThrowResource() const { return m_resource; }
    const AttackInfo_t* getAttackInfo() const { return m_attack; }
    const BattleUnitConf& getStats() const { return m_stats; }
    /// The move of the last frame, which carries a unit hit by a colliding projectile.
    engine::Point getLastStep() const { return m_lastStep; }
    bool exploded() const { return m_exploded; }

protected:
    engine::Weak<BattleUnitSprite> m_owner;
    const ThrowAttackConfig_t* m_row = nullptr;
    const ThrowResource_t* m_resource = nullptr;
    const AttackInfo_t* m_attack = nullptr;
    int m_skillCode = 0;
    BattleUnitConf m_stats;
    bool m_mirrored = false;
    engine::Point m_start;
    engine::Point m_velocity;
    engine::Point m_acceleration;
    engine::Point m_follow;
    engine::Point m_lastStep;
    /// Where a curved flight stood at the last frame: its action moves it between frames.
    engine::Point m_curvePosition;
    bool m_exploded = false;
    engine::Node* m_flying = nullptr;
    engine::Node* m_hitBox = nullptr;
};
