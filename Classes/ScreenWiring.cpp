/*
 * Fills the function slots of the scene flow, the arena launcher, the town map, the server-error
 * tips and the session, so that those reach the concrete screens only through the stored
 * callbacks. No screen is created while wiring. Each lambda captures nothing and looks up the
 * singletons it needs when its owner calls it.
 */
#include "ScreenWiring.h"

#include "BattleScene/BattleLayer.h"
#include "BattleScene/SportLayer.h"
#include "Community/Arena/ArenaLaunch.h"
#include "Community/CmtMap.h"
#include "Community/CommunityLayer.h"
#include "Community/Task/NpcDialog.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/LoadingLayer.h"
#include "GameManager.h"
#include "LogicManager.h"
#include "LoginLayer/LoginController.h"
#include "Network/DealErrorCode.h"
#include "Tutorial/KvTutorialLayer.h"

#include <string>

void wireScreens() {
    GameManager* flow = GameManager::sharedInstance();
    // The integer given to a builder depends on the scene kind: a panel tag for the town, a
    // mission id for the battle, and ignored by the others.
    flow->setSceneBuilder(kSceneCommunity, [](bool fromBattle, int panelAfterBattle) -> engine::Node* {
        CommunityLayer* town = CommunityLayer::create(fromBattle);
        // A battle's result panel may name the town panel to re-open.
        if (town && panelAfterBattle > 0) {
            town->setPanelAfterBattle(panelAfterBattle);
        }
        return town;
    });
    flow->setSceneBuilder(kSceneBattle,
                          [](bool, int missionId) -> engine::Node* { return BattleLayer::create(missionId); });
    flow->setSceneBuilder(kSceneSport, [](bool, int) -> engine::Node* { return SportLayer::create(); });
    flow->setOverlays([] { return KvTutorialLayer::getInstance(); }, [] { return KvTopLayer::getInstance(); });
    flow->setSceneBuilder(kSceneLogin,
                          [](bool, int) { return LoginController::sharedInstance()->creatLayer(kLoginStart); });
    flow->setSceneBuilder(kSceneLoading, [](bool, int) { return LoadingLayer::create(); });
    flow->setLoginLayerRemover([] {
        if (LoginController* login = LoginController::existingInstance()) {
            login->removeLoginLayer();
        }
    });

    // An arena challenge, and a duel in the street, is an arena fight against the other player's copy.
    ArenaLaunch::setStarter([](const UnitBaseConf& opponent, int skill1, int skill2, int opponentId) {
        // The scene is replaced first because the hub read afterwards has to be the new arena
        // layer. If the cast gives null, no opponent is loaded.
        GameManager* game = GameManager::sharedInstance();
        game->replaceScene(kSceneSport, false, 0);
        if (auto* arena = dynamic_cast<SportLayer*>(game->battleHub())) {
            arena->loadLayer(opponent, skill1, skill2, static_cast<uint32_t>(opponentId), opponent.name.c_str());
        }
    });
    CmtMap::setNpcDialogBuilder(
        [](int npcId, const std::vector<engine::Retained<TaskState>>& markers) -> engine::Node* {
            return NpcDialog::createWithTasks(npcId, markers);
        });

    // A string_view need not end in a zero byte, so the text is copied into a string before
    // c_str(). That copy dies with the statement.
    DealErrorCode::setTipPresenter(
        [](std::string_view text) { KvTopLayer::getInstance()->ShowTip(std::string(text).c_str()); });
    LogicManager::shareLogicManager()->setWaitingIndicator([] { KvTopLayer::getInstance()->ShowWaiting(); });
}
