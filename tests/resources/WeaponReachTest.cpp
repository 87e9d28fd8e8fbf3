#include "Config/CommunitymapConf.h"
#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "ResourcesManager/UnitResource.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// A blow is drawn as reaching where it hits: the weapon is part of the figure.
constexpr float kReachTolerance = 8;
// The attack's hitting frames are the second of its three animations.
constexpr size_t kHittingFrames = 1;
// A sole drawn this far from the body's bottom still reads as standing on the ground.
constexpr float kFootTolerance = 4;
// Half the height of a town figure's name, which is written at the top of its body.
constexpr float kNameHalfHeight = 13;

// How far forward of the frame's middle a frame draws anything, from its trimmed rectangle (the sheets trim every
// frame to what it draws).
float forwardExtent(const SpriteFrame& frame) {
    return frame.getOffset().x + frame.getRect().size.width / 2;
}

// The lowest point a frame draws, measured from its middle with y up.
float lowestDrawn(const SpriteFrame& frame) {
    return frame.getOffset().y - frame.getRect().size.height / 2;
}

float highestDrawn(const SpriteFrame& frame) {
    return frame.getOffset().y + frame.getRect().size.height / 2;
}

/// Every shipped unit with its sheets loaded.
class ShippedUnits : public testing::Test {
protected:
    void SetUp() override {
        FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        UnitResource::purgeInstance();
        ASSERT_TRUE(UnitResource::sharedInstance()->loadUnitResouceFromFile());
        for (const auto& [id, unit] : UnitResource::sharedInstance()->units()) {
            for (const std::string& sheet : unit.sources) {
                cache->addSpriteFramesWithFile(sheet);
            }
        }
    }
    void TearDown() override {
        EXPECT_TRUE(log.problems().empty());
        cache->removeSpriteFrames();
        UnitResource::purgeInstance();
    }

    const CapturedLog log;
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
};

// Each combo and air attack of every shipped unit reaches, in its hitting frames, the far side of its attack
// rectangle, which is measured from the middle of the frame moved by the unit's offset; and the weapon stays inside
// its frame, since a drawing that touches the frame's edge was cut off. A skill's area is the skill's wave, shown by
// its effects, and is not the weapon's.
TEST_F(ShippedUnits, EveryAttackDrawsItsWeaponAsFarAsItsRectangle) {
    size_t checked = 0;
    for (const auto& [id, unit] : UnitResource::sharedInstance()->units()) {
        for (const auto* list : {&unit.attacks, &unit.airAttacks}) {
            for (size_t n = 0; n < list->size(); ++n) {
                const AttackInfo_t& attack = (*list)[n];
                ASSERT_GT(attack.animations.size(), kHittingFrames) << id;
                const AnimationInfo_t& hitting = attack.animations[kHittingFrames];
                float reach = 0;
                float half = 0;
                for (unsigned i = 0; i < hitting.frameCount; ++i) {
                    const std::string name = format("%s%04u.png", unit.resFile.c_str(), hitting.frameStart + i);
                    const SpriteFrame* frame = cache->spriteFrameByName(name);
                    ASSERT_NE(frame, nullptr) << name;
                    reach = std::max(reach, forwardExtent(*frame));
                    half = frame->getOriginalSize().width / 2;
                    EXPECT_LT(forwardExtent(*frame), half - 1) << name << " is cut off at its frame's edge";
                }
                const float needed = unit.offPos.x + attack.attackRect.maxX();
                EXPECT_GE(reach, needed - kReachTolerance)
                    << "unit " << id << (list == &unit.attacks ? " attack " : " air attack ") << n << " reaches "
                    << reach << " of " << needed;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 40u);
}

// Every shipped unit stands where its body ends: the bottom of the body (its offset from the frame's middle less half
// its height), where its shadow lies and where it meets the ground, is where the soles of its standing figure are.
TEST_F(ShippedUnits, EveryUnitStandsOnTheBottomOfItsBody) {
    size_t checked = 0;
    for (const auto& [id, unit] : UnitResource::sharedInstance()->units()) {
        const SpriteFrame* standing = cache->spriteFrameByName(unit.roleFile);
        ASSERT_NE(standing, nullptr) << unit.roleFile;
        EXPECT_NEAR(lowestDrawn(*standing), unit.offPos.y - unit.contentSize.height / 2, kFootTolerance)
            << "unit " << id;
        ++checked;
    }
    EXPECT_GT(checked, 10u);
}

// Every figure of the town stands on the bottom of its body, where its shade lies, and its name, written at the top of
// its body, stays clear of its head.
TEST_F(ShippedUnits, EveryTownFigureStandsOnItsBodyAndItsNameClearsItsHead) {
    ASSERT_EQ(GameData::loadAllConf(), 1);
    size_t checked = 0;
    for (int id = 1; const CmtNPCResource_t* look = GameData::getNpcResourceConf(id); ++id) {
        cache->addSpriteFramesWithFile("npc/" + look->plistFile);
        const SpriteFrame* standing = cache->spriteFrameByName(look->roleFile);
        ASSERT_NE(standing, nullptr) << look->roleFile;
        const float bottom = look->offPos[1] - look->contentSize[1] / 2;
        EXPECT_NEAR(lowestDrawn(*standing), bottom, kFootTolerance) << "figure " << id;
        EXPECT_LE(highestDrawn(*standing), bottom + look->contentSize[1] - kNameHalfHeight) << "figure " << id;
        ++checked;
    }
    EXPECT_GT(checked, 3u);
}

} // namespace
