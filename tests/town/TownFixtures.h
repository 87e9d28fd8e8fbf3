#pragma once

#include "Community/CommunityLayer.h"
#include "Community/SubLayerManager.h"
#include "Config/GameData.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Services/UserDefault.h"
#include "GameManager.h"
#include "Global.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "Tutorial/TutorialManager.h"
#include "tests/support/Folders.h"

/// The game's tables, a 960 x 640 design space, a store in a fresh folder and a fresh player; the stack and the
/// town are emptied afterwards.
class TownWorld {
public:
    TownWorld() {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        GameData::loadAllConf();
        Global::initGlobalParams(960, 640);
        engine::UserDefault::sharedInstance()->open(m_folder.path() + "/defaults.sqlite");
        UserData::sharedInstance()->resetData();
        UserData::sharedInstance()->signInOffered = true;
        UserDataEx* extra = UserDataEx::shareInstance();
        extra->loginClock = 0;
        extra->onlineBonusOffset = 0;
        extra->onlineBonusStage = 0;
        extra->onlineBonusWait = 0;
        extra->dialKind = 0;
        extra->dialSecondsAtLogin = 0;
        extra->unreadFriendMessages = 0;
        extra->friendNotices = 0;
        extra->unreadTalks = 0;
        extra->serverStartDay = 0;
        extra->serverStartTargets = 0;
        extra->serverStartFlags = 0;
        extra->lastWonMission = 0;
        SubLayerManager::getInstance()->cleanAllTag();
    }
    ~TownWorld() {
        // Hubs of the test must not hear the next test's notifications.
        engine::drainAutoreleasePool();
        SubLayerManager::getInstance()->cleanAllTag();
        GameManager::sharedInstance()->setCommunityLayer(nullptr);
        TutorialManager::purgeInstance();
        engine::UserDefault::sharedInstance()->open("");
    }

    /// A hub whose art has not loaded yet, as the opener and the stack see it before the town is built.
    static CommunityLayer* hub() { return CommunityLayer::create(false); }

private:
    TempFolder m_folder;
};

/// A screen of the menu table that counts how often it was built.
class CountedScreen : public TouchLayer {
public:
    static inline int built = 0;
    static CountedScreen* create() {
        ++built;
        return engine::create<CountedScreen>();
    }
    bool init() { return TouchLayer::init(); }
};
