/*
 * Writes small XML tables into a temporary asset folder and checks how UnitResource and
 * ThrowResource read them and how animations are built from cached frames. The fixture purges both
 * singletons around each test; its loaders write a file and parse it at once, and cacheFrames puts
 * tiny frames into the shared cache under the names that the tables lead to. A test that expects
 * an animation with frames therefore needs both a loaded table and its cached frames.
 */
#include "Engine/Core/FileUtils.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Services/SystemMessageBox.h"
#include "ResourcesManager/ResourcesManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// An asset folder of its own, with fresh unit and projectile tables on each test.
class ResourceTables : public testing::Test {
protected:
    // The folder is a member, so it already exists when this body runs and its path can become the
    // asset root.
    ResourceTables() {
        FileUtils::sharedInstance()->setAssetRoot(m_folder.path());
        UnitResource::purgeInstance();
        ThrowResource::purgeInstance();
    }
    // Runs even when an ASSERT ends a test early. Clearing the cache matters because the tests
    // share the head "hero_", and one of them depends on a frame being absent.
    ~ResourceTables() override {
        UnitResource::purgeInstance();
        ThrowResource::purgeInstance();
        SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
    }

    // Takes the SPRITE elements alone, adds the root element and returns the result of the load,
    // which is false when a required attribute is missing.
    bool loadUnits(std::string_view sprites) {
        m_folder.write("config/sprite_resource.xml", "<SPRITE_RESOURCE>" + std::string(sprites) + "</SPRITE_RESOURCE>");
        return UnitResource::sharedInstance()->loadUnitResouceFromFile();
    }
    // The root is simply named T: the loader does not depend on the root's name.
    bool loadThrows(std::string_view throws) {
        m_folder.write("config/throw_resource_config.xml", "<T>" + std::string(throws) + "</T>");
        return ThrowResource::sharedInstance()->initAllThrowResource();
    }
    static const UnitResource_t* unit(uint32_t id) { return UnitResource::sharedInstance()->getUnitResConf(id); }

    // Registers count frames that share one opaque white pixel. Numbers are padded to four digits,
    // so "hero_", 12 and 3 give hero_0012.png, hero_0013.png and hero_0014.png.
    static void cacheFrames(const std::string& head, int first, int count) {
        Texture* texture = Texture::create(1, 1, std::vector<uint8_t>(4, 255));
        for (int number = first; number < first + count; ++number) {
            SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
                SpriteFrame::createWithTexture(texture, {0, 0, 1, 1}), format("%s%04d.png", head.c_str(), number));
        }
    }

    TempFolder m_folder;
};

// The tag is left open so that sprite() can append more attributes before closing it. The
// attributes here are enough for a unit to load.
constexpr const char* kHead = R"(<SPRITE ID="7" resFile="hero_" roleFile="hero_0001.png" headImage="h.png")";

std::string sprite(std::string_view attributes, std::string_view children) {
    return std::string(kHead) + " " + std::string(attributes) + ">" + std::string(children) + "</SPRITE>";
}

TEST_F(ResourceTables, AUnitReadsItsFieldsAndTheDefaultsOfWhatItLeavesOut) {
    ASSERT_TRUE(loadUnits(sprite(R"(contentSize="80;-150" offPos="12 -30" music="hit")", R"(
        <ANIMAT ActionType="2" frameStart="41" frameCount="24"/>
        <ANIMAT ActionType="2" frameStart="99" frameCount="1"/>
        <SOURCE_LIST><SOURCE file="a.plist"/><SOURCE file="b.plist"/></SOURCE_LIST>
        <BE_HIT><ANIMAT frameStart="3" frameCount="2" selfSpeedX="-4"/></BE_HIT>
        <ATTACK><ATTACK_ACTION fallDown="1" underAttackIdx="2" attackRect="10,-20,30,40">
          <ANIMAT Action="Cut" frameStart="65" frameCount="8" frameTime="0.1" selfSpeedAddY="0.5"/>
          <ANIMAT Action="EffectOnEnemy" fileHead="fx_" frameStart="1" frameCount="5" ptOffset="4,-6" isScale="1"/>
          <THROW throwMode="kThrowSequence" throwIdVec="3|4|5"/>
        </ATTACK_ACTION>
        <ATTACK_ACTION fallDown="0" underAttackIdx="0" attackRect="5"><THROW throwMode="other"/></ATTACK_ACTION>
        </ATTACK>)")));

    const UnitResource_t* read = unit(7);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->resFile, "hero_");
    EXPECT_EQ(read->music, "hit");
    // Pairs may be split by a semicolon, as in "80;-150", or by a space, as in "12 -30". Further
    // down, attackRect uses commas and throwIdVec uses bars.
    EXPECT_EQ(read->contentSize.width, 80);
    EXPECT_EQ(read->contentSize.height, -150);
    EXPECT_EQ(read->offPos.x, 12);
    EXPECT_EQ(read->offPos.y, -30);
    // Neither speed is in the XML, so these two are defaults.
    EXPECT_EQ(read->moveSpeed, 4.0f);
    EXPECT_EQ(read->jumpSpeed, 10.5f);
    // Loading puts "action/" before each file name, so the stored path can be handed to the sprite
    // frame cache as it is.
    EXPECT_THAT(read->sources, ElementsAre("action/a.plist", "action/b.plist"));
    // The first entry of a type wins.
    EXPECT_EQ(read->animations.at(2).frameStart, 41);
    ASSERT_EQ(read->beHit.size(), 1u);
    EXPECT_EQ(read->beHit[0].selfSpeedX, -4.0f);
    // The default for a range that leaves selfSpeedAddY out; the attack's own range below sets it
    // to 0.5.
    EXPECT_EQ(read->beHit[0].selfSpeedAddY, -1.0f);

    ASSERT_EQ(read->attacks.size(), 2u);
    const AttackInfo_t& cut = read->attacks[0];
    EXPECT_EQ(cut.attackRect.origin.x, 10);
    EXPECT_EQ(cut.attackRect.origin.y, -20);
    EXPECT_EQ(cut.attackRect.size.width, 30);
    EXPECT_EQ(cut.attackRect.size.height, 40);
    // sharkType, isAngry, moveable, isBlinkScreen and speedAddY are absent from the XML and show
    // their defaults, while fallDown and underAttackIdx are read from it.
    EXPECT_EQ(cut.sharkType, -1);
    EXPECT_EQ(cut.isAngry, 1);
    EXPECT_TRUE(cut.moveable);
    EXPECT_FALSE(cut.isBlinkScreen);
    EXPECT_TRUE(cut.fallDown);
    EXPECT_EQ(cut.speedAddY, -0.5f);
    EXPECT_EQ(cut.underAttackIdx, 2);
    // The Action attribute decides where an ANIMAT goes: "Cut" becomes an animation and
    // "EffectOnEnemy" an effect, so the two entries end up in different lists.
    ASSERT_EQ(cut.animations.size(), 1u);
    EXPECT_EQ(cut.animations[0].frameTime, 0.1f);
    EXPECT_EQ(cut.animations[0].selfSpeedAddY, 0.5f);
    ASSERT_EQ(cut.effectOnEnemy.size(), 1u);
    EXPECT_TRUE(cut.effectOnAttack.empty());
    EXPECT_EQ(cut.effectOnEnemy[0].fileHead, "fx_");
    EXPECT_EQ(cut.effectOnEnemy[0].ptOffset.y, -6);
    EXPECT_TRUE(cut.effectOnEnemy[0].isScale);
    EXPECT_EQ(cut.throwMode, kThrowSequence);
    EXPECT_THAT(cut.throwIds, ElementsAre(3, 4, 5));

    const AttackInfo_t& lone = read->attacks[1];
    // A rectangle given as "5" fills only the x of its origin, and the missing height reads as 0.
    EXPECT_EQ(lone.attackRect.origin.x, 5);
    EXPECT_EQ(lone.attackRect.size.height, 0);
    // A throwMode that is not recognised, here "other", falls back to kThrowTogether.
    EXPECT_EQ(lone.throwMode, kThrowTogether);
}

TEST_F(ResourceTables, AThrowListKeepsItsFirstFiftyIdsAndTextsAreCutToTheirLength) {
    // Ten ids more than are kept. A last id of 50 then shows that the list is cut at its end and
    // not at its start.
    std::string ids;
    for (int id = 1; id <= 60; ++id) {
        ids += std::to_string(id) + ",";
    }
    const std::string longName(40, 'x');
    ASSERT_TRUE(loadUnits(sprite("music=\"" + longName + "\"",
                                 R"(<SKILL><SKILL_ACTION ID="12" iconEmpty="e.png" iconFull="f.png">
                                      <ATTACK_ACTION fallDown="0" underAttackIdx="0"><THROW throwMode="kThrowSequence"
                                        throwIdVec=")" +
                                     ids + R"("/></ATTACK_ACTION>
                                      <SOURCE_LIST><SOURCE file="skill.plist"/></SOURCE_LIST>
                                    </SKILL_ACTION>
                                    <SKILL_ACTION ID="12" iconEmpty="other" iconFull="other"/></SKILL>)")));
    const UnitResource_t* read = unit(7);
    ASSERT_NE(read, nullptr);
    // Of the 40 characters written, the first 31 are kept.
    EXPECT_EQ(read->music, std::string(31, 'x'));
    const SkillInfo_t& skill = read->skills.at(12);
    // The second SKILL_ACTION with ID 12 is ignored; had it replaced the first, this would read
    // "other".
    EXPECT_EQ(skill.iconEmpty, "e.png");
    // A skill keeps its own sheets, apart from the unit's, with the same "action/" prefix.
    EXPECT_THAT(skill.sources, ElementsAre("action/skill.plist"));
    ASSERT_EQ(skill.attacks.size(), 1u);
    ASSERT_EQ(skill.attacks[0].throwIds.size(), 50u);
    EXPECT_EQ(skill.attacks[0].throwIds.back(), 50);
}

TEST_F(ResourceTables, AMissingRequiredAttributeStopsTheLoadButABrokenAttackOrSourceEndsOnlyItsList) {
    const CapturedLog log;
    // Unit 7 has a broken attack and a broken source, yet it loads. Its repeat is skipped without
    // failing the load. Unit 8 lacks headImage, which makes the load return false and leaves unit
    // 9 unread.
    EXPECT_FALSE(loadUnits(sprite("", R"(
        <ATTACK>
          <ATTACK_ACTION fallDown="1" underAttackIdx="1"/>
          <ATTACK_ACTION fallDown="1"/>
          <ATTACK_ACTION fallDown="1" underAttackIdx="3"/>
        </ATTACK>
        <SOURCE_LIST><SOURCE file="a.plist"/><SOURCE/><SOURCE file="c.plist"/></SOURCE_LIST>
        <ANIMAT ActionType="1" frameStart="1" frameCount="40"/>)") +
                           R"(<SPRITE ID="7" resFile="again" roleFile="r" headImage="h"/>
                              <SPRITE ID="8" resFile="r" roleFile="r"/>
                              <SPRITE ID="9" resFile="r" roleFile="r" headImage="h"/>)"));
    const UnitResource_t* first = unit(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->resFile, "hero_");
    // The second attack lacks underAttackIdx and ends the list, so the third is dropped although
    // it is complete.
    ASSERT_EQ(first->attacks.size(), 1u);
    EXPECT_EQ(first->attacks[0].underAttackIdx, 1);
    // The entry without a file ends the list in the same way, and c.plist is not read.
    EXPECT_THAT(first->sources, ElementsAre("action/a.plist"));
    // This ANIMAT stands after both broken lists, so a broken list does not stop the rest of its
    // unit from being read.
    EXPECT_EQ(first->animations.count(1), 1u);
    EXPECT_EQ(unit(8), nullptr);
    EXPECT_EQ(unit(9), nullptr);
    EXPECT_TRUE(log.contains("should right player type!"));
}

TEST_F(ResourceTables, UnreadableFilesAreReportedAndLeaveTheTablesEmpty) {
    const CapturedLog log;
    // The fixture's folder is still empty here, since no loader has written a file.
    EXPECT_FALSE(UnitResource::sharedInstance()->loadUnitResouceFromFile());
    EXPECT_FALSE(ThrowResource::sharedInstance()->initAllThrowResource());
    EXPECT_TRUE(log.contains("UnitResource::loadUnitResouceFromFile xmlParseDoc sprite_resource.xml failded"));
    EXPECT_TRUE(log.contains("ThrowResource::initAllThrowResource xmlParseDoc throw_resource_config.xml failded"));
    EXPECT_TRUE(UnitResource::sharedInstance()->units().empty());
}

TEST_F(ResourceTables, AnimationsNameTheirFramesFromTheHeadAndTheFrameNumber) {
    // Type 1 is the one looked up as kAnimationStand. Type 5 has no frames on purpose, for the
    // empty case below.
    ASSERT_TRUE(loadUnits(sprite("", R"(<ANIMAT ActionType="1" frameStart="12" frameCount="3"/>
                                        <ANIMAT ActionType="5" frameStart="1" frameCount="0"/>)")));
    cacheFrames("hero_", 12, 3);
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();

    Animation* stand = UnitResource::sharedInstance()->createAnimation(7, kAnimationStand);
    ASSERT_NE(stand, nullptr);
    ASSERT_EQ(stand->getFrames().size(), 3u);
    // Compares pointers: the animation holds the cache's own frames. Index 2 of a range that
    // starts at 12 is frame 14.
    EXPECT_EQ(stand->getFrames()[0].get(), cache->spriteFrameByName("hero_0012.png"));
    EXPECT_EQ(stand->getFrames()[2].get(), cache->spriteFrameByName("hero_0014.png"));
    // The range gives no frameTime, so each frame lasts the default of one thirty-fifth of a
    // second.
    EXPECT_FLOAT_EQ(stand->getDelayPerUnit(), 1.0f / 35);
    EXPECT_NE(ResourcesManager::sharedInstance()->createAnimate(7, kAnimationStand), nullptr);

    // A range of zero frames gives an empty animation, not null. Null stands for an unknown unit
    // or type, or a missing frame.
    Animation* empty = UnitResource::sharedInstance()->createAnimation(7, 5);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getFrames().empty());

    const CapturedLog log;
    // A known unit without the requested type and an unknown unit both give null, but each logs
    // its own message.
    EXPECT_EQ(UnitResource::sharedInstance()->createAnimate(7, kAnimationRun), nullptr);
    EXPECT_TRUE(log.contains("should right animation type!"));
    EXPECT_EQ(UnitResource::sharedInstance()->createAnimation(70, kAnimationStand), nullptr);
    EXPECT_TRUE(log.contains("should right player type!"));
}

TEST_F(ResourceTables, AFrameMissingFromTheCacheIsShownInAMessageBoxAndGivesNoAnimation) {
    ASSERT_TRUE(loadUnits(sprite("", R"(<ANIMAT ActionType="1" frameStart="1" frameCount="3"/>)")));
    // Only frames 1 and 2 are cached, so the range of three fails at hero_0003.png.
    cacheFrames("hero_", 1, 2);
    std::vector<std::string> shown;
    // The presenter is shared by the whole program and refers to the local vector, so it must be
    // reset before this test returns.
    SystemMessageBox::setPresenter([&shown](std::string_view text, std::string_view) { shown.emplace_back(text); });
    const CapturedLog log;
    EXPECT_EQ(UnitResource::sharedInstance()->createAnimate(7, kAnimationStand), nullptr);
    SystemMessageBox::setPresenter(nullptr);
    // Exactly one box appears, and it names the missing frame.
    EXPECT_THAT(shown, ElementsAre("图片未加载成功，请检查:hero_0003.png"));
    EXPECT_TRUE(log.contains("图片未加载成功，请检查:hero_0003.png"));
}

TEST_F(ResourceTables, AProjectileReadsItsOwnNamesAndItsActionsPlayAtAFortiethOfASecond) {
    // A repeated CREATE_ACTION replaces the earlier one, whereas a repeated row ID is ignored. The
    // second row also shows that collideStart and explodeSize may be left out.
    ASSERT_TRUE(loadThrows(R"(
        <THROW_RESOURCE ID="4" collideStart="-20,10" explodeSize="80 60" attackCount="2" hitRecover="0.3"
                        underAttackIndex="1">
          <CREATE_ACTION fileHead="old_" startFrame="1" frameCount="2"/>
          <CREATE_ACTION fileHead="ball_" startFrame="5" frameCount="2"/>
          <MOVE_ACTION fileHead="ball_" frameCount="2"/>
        </THROW_RESOURCE>
        <THROW_RESOURCE ID="4" attackCount="9" hitRecover="0" underAttackIndex="0"/>)"));
    const ThrowResource_t* ball = ThrowResource::sharedInstance()->getConf(4);
    ASSERT_NE(ball, nullptr);
    // The value 2 comes from the first row with ID 4; the second says 9.
    EXPECT_EQ(ball->attackCount, 2);
    EXPECT_EQ(ball->underAttackIndex, 1);
    EXPECT_EQ(ball->collideStart.x, -20);
    EXPECT_EQ(ball->explodeSize.height, 60);
    ASSERT_TRUE(ball->createAction.has_value());
    EXPECT_EQ(ball->createAction->fileHead, "ball_");
    EXPECT_EQ(ball->createAction->startFrame, 5);
    // The MOVE_ACTION has no startFrame and is dropped without failing the load, so it ends up
    // empty like the attack action that was never written.
    EXPECT_FALSE(ball->moveAction.has_value());
    EXPECT_FALSE(ball->attackAction.has_value());
    EXPECT_EQ(ThrowResource::sharedInstance()->getConf(5), nullptr);

    cacheFrames("ball_", 5, 2);
    // Passes the address of the value inside the optional, which the has_value() assert above
    // makes valid.
    Animation* flight = ResourcesManager::sharedInstance()->createThrowAnimation(&*ball->createAction);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(flight->getDelayPerUnit(), 0.025f);

    const CapturedLog log;
    // This row leaves out underAttackIndex, which is required, so the load returns false.
    EXPECT_FALSE(loadThrows(R"(<THROW_RESOURCE ID="6" attackCount="1" hitRecover="0"/>)"));
}

} // namespace
