#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Xml.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animate;
class Animation;
class Sprite;
} // namespace engine

/// The key of a unit's basic animation. The file may use any value; the town uses these two.
using kAnimationType = int32_t;
inline constexpr kAnimationType kAnimationStand = 1;
inline constexpr kAnimationType kAnimationRun = 2;

/// How an attack launches its projectiles.
enum kThrowMode : int32_t {
    kThrowNone = 0,
    kThrowSequence = 1,
    kThrowTogether = 2,
};

/// One frame range with the motion of the unit while it plays.
struct AnimationInfo_t {
    uint16_t frameStart = 0;
    uint16_t frameCount = 0;
    float frameTime = 0;
    float selfSpeedX = 0;
    float selfSpeedAddX = 0;
    float selfSpeedY = 0;
    float selfSpeedAddY = 0;
};

/// One effect picture sequence, drawn by an attack or shown by a projectile.
struct AttackEffectInfo_t {
    uint16_t startFrame = 0;
    uint16_t frameCount = 0;
    engine::Point ptOffset;
    std::string fileHead;
    bool isScale = false;
};

/// One attack of a combo, a skill or an air attack: the hit it deals and what is drawn meanwhile.
struct AttackInfo_t {
    float outAttackCorrect = 0;
    float inAttackCorrect = 0;
    engine::Rect attackRect;
    float speedAddY = -0.5f;
    float hitRecover = 0;
    float speedX = 0;
    float speedY = 0;
    int32_t underAttackIdx = 0;
    int32_t isAngry = 1;
    std::vector<AnimationInfo_t> animations;
    std::vector<AttackEffectInfo_t> effectOnAttack;
    std::vector<AttackEffectInfo_t> effectOnEnemy;
    kThrowMode throwMode = kThrowNone;
    std::vector<uint16_t> throwIds;
    std::string music;
    int32_t sharkType = -1;
    bool isBlinkScreen = false;
    bool fallDown = false;
    bool moveable = true;
    /// Not read from the file; it stays 1.
    float factor = 1.0f;
};

/// One skill of a unit, found by the skill's configuration id divided by 100.
struct SkillInfo_t {
    std::vector<AttackInfo_t> attacks;
    std::string iconEmpty;
    std::string iconFull;
    std::vector<std::string> sources;
    int32_t id = 0;
};

/// The animation side of one fighting unit.
struct UnitResource_t {
    uint32_t id = 0;
    /// Sprite sheets of the unit, as "action/" + the file name.
    std::vector<std::string> sources;
    std::string resFile;
    std::string headImage;
    std::string roleFile;
    std::string music;
    std::string diemusic;
    float moveSpeed = 4.0f;
    float jumpSpeed = 10.5f;
    engine::Size contentSize;
    engine::Point offPos;
    std::map<kAnimationType, AnimationInfo_t> animations;
    std::vector<AttackInfo_t> attacks;
    std::map<int32_t, SkillInfo_t> skills;
    std::vector<AttackInfo_t> airAttacks;
    std::vector<AnimationInfo_t> beHit;
};

/// The unit table of "config/sprite_resource.xml", and the animations built from its frame ranges.
class UnitResource {
public:
    static UnitResource* sharedInstance();
    /// Frees every record and the table itself.
    static void purgeInstance();

    bool loadUnitResouceFromFile();
    /// The "SOURCE" children of a "SOURCE_LIST"; false at the first one without "file".
    static bool loadUnitResource(engine::XmlElement node, std::vector<std::string>& list);
    /// The "SOURCE_LIST" children of a skill.
    static bool loadUnitSkillResource(engine::XmlElement node, std::vector<std::string>& list);
    /// The "ATTACK_ACTION" children, replacing the list; false where a required attribute is missing, with the
    /// attacks before it kept.
    static bool loadAttackAction(engine::XmlElement node, std::vector<AttackInfo_t>& list);

    const UnitResource_t* getUnitResConf(uint32_t unitId) const;
    engine::Sprite* getUnitSprite(uint32_t unitId) const;

    engine::Animation* createAnimation(uint32_t unitId, kAnimationType type) const;
    engine::Animation* createAnimation(uint32_t unitId, const AnimationInfo_t* info) const;
    engine::Animation* createAnimation(const AttackEffectInfo_t* effect) const;
    engine::Animate* createAnimate(uint32_t unitId, kAnimationType type) const;
    engine::Animate* createAnimate(uint32_t unitId, const AnimationInfo_t* info) const;
    engine::Animate* createAnimate(const AttackEffectInfo_t* effect) const;

    const std::map<uint32_t, UnitResource_t>& units() const { return m_units; }

    /// Unit animations and attack effects show a frame for 1/35 s.
    static constexpr float kFrameTime = 1.0f / 35.0f;

private:
    bool readUnits(engine::XmlElement root);

    std::map<uint32_t, UnitResource_t> m_units;
};

/// Frames "<head>0012.png" onwards, each looked up in the frame cache; null, with the log line and a message box
/// naming the frame, when one is missing.
engine::Animation* buildFrameAnimation(const std::string& head, unsigned start, unsigned count, float delay);
