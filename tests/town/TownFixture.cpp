/*
 * Builds and clears the town scene that the town tests share. The constructor prepares the tables,
 * the player and his partner, then registers a recording hub as the community layer; the map
 * itself waits until a test calls openTown. Much of this state lives in singletons, so it is set
 * afresh before each test and unhooked afterwards.
 */
#include "tests/town/TownFixture.h"

#include "Community/Arena/ArenaLaunch.h"
#include "Community/CmtHero.h"
#include "Community/CmtPlayersData.h"
#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/NotificationCenter.h"
#include "GameManager.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "ResourcesManager/ResourcesManager.h"
#include "tests/support/Folders.h"

namespace {
constexpr int kSwordsman = 1;
constexpr int kPartnerLook = 201;
} // namespace

TownTest::TownTest() {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    // Loaded once per process, after the asset root is set; the kept result makes later fixtures
    // report a failed load too.
    static const bool loaded = GameData::loadAllConf() && ResourcesManager::sharedInstance()->initResources();
    EXPECT_TRUE(loaded);
    UserData* user = UserData::sharedInstance();
    user->roleId = kOwnId;
    user->communityId = 1;
    user->hidePlayers = false;
    user->setRoleName("侠客");
    user->getHero()->setRoleId(kSwordsman);
    user->getHero()->resourceId = kSwordsman;
    auto* partner = engine::make<PartnerData>();
    partner->resourceId = kPartnerLook;
    user->battlePartners().clear();
    user->battlePartners()[1] = partner;
    CmtPlayersData::sharedInstance()->resetCommunity(0);
    // A zero position means that none was saved, so the hero begins at the town's own start.
    GameManager::sharedInstance()->setCommunityPos({0, 0});

    m_town = RecordingTown::create();
    m_stage.scene->addChild(m_town);
    GameManager::sharedInstance()->setCommunityLayer(m_town);
}

TownTest::~TownTest() {
    // The builder and the starter may refer to locals of the finished test, so they go before the
    // scene is emptied.
    GameManager::sharedInstance()->setCommunityLayer(nullptr);
    CmtMap::setNpcDialogBuilder(nullptr);
    ArenaLaunch::setStarter(nullptr);
    ArenaLaunch::forget();
    UserData::sharedInstance()->battlePartners().clear();
    m_stage.scene->removeAllChildren();
    engine::drainAutoreleasePool();
}

CmtMap* TownTest::openTown(unsigned townId) {
    UserData::sharedInstance()->communityId = static_cast<int>(townId);
    // An earlier map is not removed here; a test that opens several towns takes each one off
    // first.
    m_map = CmtMap::create(townId, false, -1);
    if (m_map) {
        m_town->addChild(m_map, -1);
    }
    Stage::frames(1);
    return m_map;
}

void TownTest::walkUntilStanding(int frames) {
    // The first frame lets a fresh order take effect before the hero is asked whether he runs.
    // Running out of frames is not reported, so callers check where he stands.
    Stage::frames(1);
    for (int i = 0; i < frames && m_map->getHero()->isRunning(); ++i) {
        Stage::frames(1);
    }
}

engine::Point TownTest::onScreen(engine::Point mapPoint) const {
    return m_map->getMapNode()->convertToWorldSpace(mapPoint);
}
