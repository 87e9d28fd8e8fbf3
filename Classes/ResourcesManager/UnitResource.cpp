/*
 * Loads the unit table from its XML file and builds sprites and animations from it. UnitFile walks
 * the "SPRITE" elements, and readUnit fills one record, handing its attacks, skills and source
 * lists to smaller readers. Strictness differs by level: a missing required attribute of the unit
 * itself stops the load, while a broken attack or source list is merely cut short. The animation
 * calls all end in buildFrameAnimation, which needs the frames to be in the sprite frame cache
 * already.
 */
#include "ResourcesManager/UnitResource.h"

#include "Config/ConfigTable.h"
#include "Config/TableRow.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Services/SystemMessageBox.h"
#include "Global.h"

#include <array>
#include <span>

namespace {

constexpr const char* kUnitFile = "config/sprite_resource.xml";
constexpr const char* kWrongUnit = "should right player type!";
constexpr const char* kWrongAnimation = "should right animation type!";
// A format string whose %s takes the name of the missing frame.
constexpr const char* kFrameMissing = "图片未加载成功，请检查:%s";

// Texts of a unit's own record are shorter than every other text of the file.
constexpr size_t kUnitTextBytes = 31;
constexpr size_t kTextBytes = 63;
// The size of the buffer the id list is decoded into, and so the most ids one "throwIdVec" can
// give.
constexpr size_t kMostThrowIds = 50;
// Put in front of each source file name as it is read, so the stored lists hold paths such as
// "action/hero.plist" for "hero.plist".
constexpr const char* kSourceFolder = "action/";

std::unique_ptr<UnitResource>& instance() {
    static std::unique_ptr<UnitResource> table;
    return table;
}

engine::Point readPoint(TableRow& row, const char* name) {
    // Zero-filled, so a coordinate that is not written by the read stays 0.
    std::array<float, 2> values{};
    row.floats(name, values);
    return {values[0], values[1]};
}

engine::Size readSize(TableRow& row, const char* name) {
    std::array<float, 2> values{};
    row.floats(name, values);
    return {values[0], values[1]};
}

/// The frame range with the motion fields; `withTime` for the animations inside an attack.
bool readMotion(engine::XmlElement element, AnimationInfo_t& info, bool withTime) {
    TableRow row(element);
    // A failure here is not checked at once. The row remembers it, and ok() at the end reports it.
    row.required("frameStart", info.frameStart).required("frameCount", info.frameCount);
    // Without the flag an existing "frameTime" attribute is not read, and the field keeps its
    // default.
    if (withTime) {
        row.optional("frameTime", info.frameTime, 0.0f);
    }
    // The vertical acceleration falls back to the game's jump value, read while the file loads.
    // Changing that global later does not affect units already loaded.
    return row.optional("selfSpeedX", info.selfSpeedX, 0.0f)
        .optional("selfSpeedAddX", info.selfSpeedAddX, 0.0f)
        .optional("selfSpeedY", info.selfSpeedY, 0.0f)
        .optional("selfSpeedAddY", info.selfSpeedAddY, Global::_jump_accelerated_speed_y)
        .ok();
}

bool readAttackEffect(engine::XmlElement element, AttackEffectInfo_t& effect) {
    TableRow row(element);
    row.requiredText("fileHead", effect.fileHead, kTextBytes);
    effect.ptOffset = readPoint(row, "ptOffset");
    // Read from "frameStart", though the field is called startFrame. Projectile actions use the
    // other spelling in their file.
    return row.required("frameStart", effect.startFrame)
        .required("frameCount", effect.frameCount)
        .optional("isScale", effect.isScale, false)
        .ok();
}

// Fails only when "throwMode" is missing. If an attack has several "THROW" elements, their ids are
// collected in one list and the last mode applies.
bool readThrow(engine::XmlElement element, AttackInfo_t& attack) {
    const char* mode = element.attribute("throwMode");
    if (!mode) {
        return false;
    }
    // Any text other than "kThrowSequence" counts as throwing together.
    attack.throwMode = std::string_view(mode) == "kThrowSequence" ? kThrowSequence : kThrowTogether;
    // A missing id list is allowed and adds no ids.
    if (element.attribute("throwIdVec")) {
        std::array<int, kMostThrowIds> ids{};
        const int read = decode_int_list(ids, element, "throwIdVec", 0);
        for (int i = 0; i < read; ++i) {
            // Ids are stored in 16 bits, so those in the file must not exceed 65535.
            attack.throwIds.push_back(static_cast<uint16_t>(ids[static_cast<size_t>(i)]));
        }
    }
    return true;
}

bool readAttack(engine::XmlElement element, AttackInfo_t& attack) {
    TableRow row(element);
    row.optional("outAttackCorrect", attack.outAttackCorrect, 0.0f)
        .optional("inAttackCorrect", attack.inAttackCorrect, 0.0f);
    // Four numbers in the order first pair, second pair: 10, 20, 30, 40 become {10, 20} and {30,
    // 40}.
    std::array<float, 4> rect{};
    row.floats("attackRect", rect);
    attack.attackRect = {{rect[0], rect[1]}, {rect[2], rect[3]}};
    // Only "fallDown" and "underAttackIdx" are required. The other attributes fall back to the
    // value given here, for instance -0.5 for "speedAddY" and -1 for "sharkType".
    row.optional("hitRecover", attack.hitRecover, 0.0f)
        .required("fallDown", attack.fallDown)
        .optional("speedX", attack.speedX, 0.0f)
        .optional("speedY", attack.speedY, 0.0f)
        .optional("speedAddY", attack.speedAddY, -0.5f)
        .required("underAttackIdx", attack.underAttackIdx)
        .optional("sharkType", attack.sharkType, -1)
        .optional("isAngry", attack.isAngry, 1)
        .optionalText("music", attack.music, kTextBytes)
        .optional("isBlinkScreen", attack.isBlinkScreen, false)
        .optional("moveable", attack.moveable, true);
    // Checked before the children are read, so a bad attribute rejects the attack without parsing
    // its animations.
    if (!row.ok()) {
        return false;
    }
    for (const engine::XmlElement child : element.children()) {
        if (child.name() == "ANIMAT") {
            // Every "ANIMAT" inside an attack must have an "Action", since it decides which of the
            // three lists the entry joins.
            const char* action = child.attribute("Action");
            if (!action) {
                return false;
            }
            const std::string_view kind = action;
            // These two kinds bring their own file head and are read as effects. Any other action
            // is taken as a motion of the unit, whose frames come from the unit's own pictures.
            if (kind == "EffectOnAttack" || kind == "EffectOnEnemy") {
                AttackEffectInfo_t effect;
                if (!readAttackEffect(child, effect)) {
                    return false;
                }
                (kind == "EffectOnAttack" ? attack.effectOnAttack : attack.effectOnEnemy).push_back(effect);
            } else {
                AnimationInfo_t info;
                if (!readMotion(child, info, true)) {
                    return false;
                }
                attack.animations.push_back(info);
            }
        } else if (child.name() == "THROW" && !readThrow(child, attack)) {
            return false;
        }
    }
    return true;
}

bool readSkill(engine::XmlElement element, SkillInfo_t& skill) {
    TableRow row(element);
    // The id and both icons are required. A skill without them fails, and that fails the whole
    // unit in readUnit.
    if (!row.required("ID", skill.id)
             .requiredText("iconEmpty", skill.iconEmpty, kTextBytes)
             .requiredText("iconFull", skill.iconFull, kTextBytes)
             .ok()) {
        return false;
    }
    // A broken attack or source list ends only that list; the skill still loads.
    UnitResource::loadAttackAction(element, skill.attacks);
    // Both calls read children that sit directly under the skill's own element, so attacks and
    // source lists can stand there side by side.
    UnitResource::loadUnitSkillResource(element, skill.sources);
    return true;
}

/// One "SPRITE" element; false when a required attribute of the unit or of one of its entries is missing.
bool readUnit(engine::XmlElement element, UnitResource_t& unit) {
    TableRow row(element);
    row.required("ID", unit.id)
        .requiredText("resFile", unit.resFile, kUnitTextBytes)
        .requiredText("roleFile", unit.roleFile, kUnitTextBytes)
        .requiredText("headImage", unit.headImage, kUnitTextBytes)
        .optionalText("music", unit.music, kUnitTextBytes)
        .optionalText("diemusic", unit.diemusic, kUnitTextBytes);
    unit.contentSize = readSize(row, "contentSize");
    unit.offPos = readPoint(row, "offPos");
    // Units without their own speeds get 4 for moving and 10.5 for jumping.
    row.optional("moveSpeed", unit.moveSpeed, 4.0f).optional("jumpSpeed", unit.jumpSpeed, 10.5f);
    if (!row.ok()) {
        return false;
    }
    // Children may come in any order, and those with unknown names are skipped.
    for (const engine::XmlElement child : element.children()) {
        const std::string_view name = child.name();
        if (name == "ANIMAT") {
            kAnimationType type = 0;
            AnimationInfo_t info;
            // Unlike an attack's animation, this entry needs an "ActionType", the key under which
            // createAnimation later finds it. The motion fields are not read here.
            if (!TableRow(child)
                     .required("ActionType", type)
                     .required("frameStart", info.frameStart)
                     .required("frameCount", info.frameCount)
                     .ok()) {
                return false;
            }
            // The first animation of a type wins, and later ones with the same type are ignored.
            unit.animations.try_emplace(type, info);
        } else if (name == "SOURCE_LIST") {
            // The result is dropped on purpose of the flow here: a bad entry ends the list, and
            // the unit keeps the entries read before it. Several source lists add up in one list.
            UnitResource::loadUnitResource(child, unit.sources);
        } else if (name == "ATTACK") {
            // The loader clears the list first, so with several "ATTACK" elements only the last
            // one counts. If the third of five actions is broken, the unit loads with the first
            // two.
            UnitResource::loadAttackAction(child, unit.attacks);
        } else if (name == "AIR_ATTACK") {
            UnitResource::loadAttackAction(child, unit.airAttacks);
        } else if (name == "SKILL") {
            for (const engine::XmlElement action : childrenNamed(child, "SKILL_ACTION")) {
                SkillInfo_t skill;
                if (!readSkill(action, skill)) {
                    return false;
                }
                // A repeated skill id keeps the first skill.
                unit.skills.try_emplace(skill.id, std::move(skill));
            }
        } else if (name == "BE_HIT") {
            // Hits from an earlier "BE_HIT" are thrown away, so the last such element decides. The
            // order in the file is the order in the list.
            unit.beHit.clear();
            for (const engine::XmlElement hit : childrenNamed(child, "ANIMAT")) {
                AnimationInfo_t info;
                if (!readMotion(hit, info, false)) {
                    return false;
                }
                unit.beHit.push_back(info);
            }
        }
    }
    return true;
}

/// The file as a table: how it is found, parsed and reported follows every other table.
class UnitFile : public ConfigTable {
public:
    explicit UnitFile(std::map<uint32_t, UnitResource_t>& units)
        : ConfigTable("UnitResource::loadUnitResouceFromFile xmlParseDoc sprite_resource.xml failded",
                      "UnitResource::loadUnitResouceFromFile xmlDocGetRootElement sprite_resource.xml failded"),
          m_units(units) {}

private:
    bool readRows(engine::XmlElement root) override {
        for (const engine::XmlElement element : childrenNamed(root, "SPRITE")) {
            UnitResource_t unit;
            // One bad unit ends the reading, so units after it are not read.
            if (!readUnit(element, unit)) {
                return false;
            }
            // With a duplicate ID the first unit is kept.
            m_units.try_emplace(unit.id, std::move(unit));
        }
        return true;
    }
    void clearRows() override { m_units.clear(); }

    // Refers to the map of the shared UnitResource, so rows become visible to the lookups as soon
    // as they are added.
    std::map<uint32_t, UnitResource_t>& m_units;
};

// Passes null through, so a missing unit, type or frame reaches the caller as null instead of
// going into Animate::create.
engine::Animate* animateOf(engine::Animation* animation) {
    return animation ? engine::Animate::create(animation) : nullptr;
}

} // namespace

// Builds an animation from consecutively numbered frames, all or nothing. The head "run_" with
// start 3 and count 2 asks the cache for "run_0003.png" and "run_0004.png".
engine::Animation* buildFrameAnimation(const std::string& head, unsigned start, unsigned count, float delay) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    std::vector<engine::SpriteFrame*> frames;
    frames.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // Numbers are padded to four digits; a longer number is written in full.
        const std::string name = engine::format("%s%04u.png", head.c_str(), start + i);
        // The first missing frame is logged and shown in a message box, and the whole animation is
        // given up, so one call shows at most one box.
        if (!cache->hasSpriteFrame(name)) {
            const std::string report = engine::format(kFrameMissing, name.c_str());
            engine::log("%s", report.c_str());
            engine::SystemMessageBox::show(report, "");
            return nullptr;
        }
        frames.push_back(cache->spriteFrameByName(name));
    }
    return engine::Animation::createWithSpriteFrames(frames, delay);
}

UnitResource* UnitResource::sharedInstance() {
    std::unique_ptr<UnitResource>& table = instance();
    if (!table) {
        table = std::make_unique<UnitResource>();
    }
    return table.get();
}

// Pointers from getUnitResConf, and pointers into those records, dangle after this. A new table
// starts empty and must be loaded from the file again.
void UnitResource::purgeInstance() {
    instance().reset();
}

bool UnitResource::loadUnitResouceFromFile() {
    // The reader fills m_units directly and is needed only for this call.
    UnitFile file(m_units);
    return file.loadFromFile(kUnitFile);
}

// Appends to the list without clearing it. On a "SOURCE" without "file" it stops and returns
// false, with the earlier paths still in the list.
bool UnitResource::loadUnitResource(engine::XmlElement node, std::vector<std::string>& list) {
    for (const engine::XmlElement source : childrenNamed(node, "SOURCE")) {
        std::string file;
        if (!TableRow(source).requiredText("file", file, kTextBytes).ok()) {
            return false;
        }
        list.push_back(kSourceFolder + file);
    }
    return true;
}

// Joins the entries of every "SOURCE_LIST" child into the one list, and stops at the first list
// that fails.
bool UnitResource::loadUnitSkillResource(engine::XmlElement node, std::vector<std::string>& list) {
    for (const engine::XmlElement sources : childrenNamed(node, "SOURCE_LIST")) {
        if (!loadUnitResource(sources, list)) {
            return false;
        }
    }
    return true;
}

// Replaces the contents of the list. On failure it returns false but leaves the attacks read so
// far, which readUnit and readSkill rely on to keep a partly broken list.
bool UnitResource::loadAttackAction(engine::XmlElement node, std::vector<AttackInfo_t>& list) {
    list.clear();
    for (const engine::XmlElement element : childrenNamed(node, "ATTACK_ACTION")) {
        AttackInfo_t attack;
        if (!readAttack(element, attack)) {
            return false;
        }
        list.push_back(std::move(attack));
    }
    return true;
}

// The pointer leads into the map and stays valid until the table is cleared or purged. An unknown
// id is logged, so probing for ids fills the log.
const UnitResource_t* UnitResource::getUnitResConf(uint32_t unitId) const {
    const auto found = m_units.find(unitId);
    if (found == m_units.end()) {
        engine::log("%s", kWrongUnit);
        return nullptr;
    }
    return &found->second;
}

engine::Sprite* UnitResource::getUnitSprite(uint32_t unitId) const {
    const UnitResource_t* unit = getUnitResConf(unitId);
    // roleFile names a sprite frame, not a picture file, so its sheet has to be loaded first.
    return unit ? engine::Sprite::createWithSpriteFrameName(unit->roleFile) : nullptr;
}

engine::Animation* UnitResource::createAnimation(uint32_t unitId, kAnimationType type) const {
    const UnitResource_t* unit = getUnitResConf(unitId);
    if (!unit) {
        return nullptr;
    }
    const auto found = unit->animations.find(type);
    if (found == unit->animations.end()) {
        engine::log("%s", kWrongAnimation);
        return nullptr;
    }
    // Frame names start with the unit's resFile, and the record gives only the start and the
    // count. Each frame is shown for kFrameTime.
    return buildFrameAnimation(unit->resFile, found->second.frameStart, found->second.frameCount, kFrameTime);
}

// For motions that have no type, such as the entries in a hit list or an attack. The numbers in
// info count within the resFile of the given unit, so both must belong together.
engine::Animation* UnitResource::createAnimation(uint32_t unitId, const AnimationInfo_t* info) const {
    const UnitResource_t* unit = getUnitResConf(unitId);
    if (!unit || !info) {
        return nullptr;
    }
    return buildFrameAnimation(unit->resFile, info->frameStart, info->frameCount, kFrameTime);
}

// An effect carries its own file head, so no unit is needed. Null gives null, without a log line.
engine::Animation* UnitResource::createAnimation(const AttackEffectInfo_t* effect) const {
    return effect ? buildFrameAnimation(effect->fileHead, effect->startFrame, effect->frameCount, kFrameTime) : nullptr;
}

engine::Animate* UnitResource::createAnimate(uint32_t unitId, kAnimationType type) const {
    return animateOf(createAnimation(unitId, type));
}

engine::Animate* UnitResource::createAnimate(uint32_t unitId, const AnimationInfo_t* info) const {
    return animateOf(createAnimation(unitId, info));
}

engine::Animate* UnitResource::createAnimate(const AttackEffectInfo_t* effect) const {
    return animateOf(createAnimation(effect));
}
