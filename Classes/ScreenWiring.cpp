#include "ScreenWiring.h"

#include "BattleScene/BattleLayer.h"
#include "Community/CommunityLayer.h"
#include "Controlls/KvTopLayer.h"
#include "GameManager.h"
#include "LogicManager.h"
#include "LoginLayer/LoginController.h"
#include "Network/DealErrorCode.h"
#include "Tutorial/KvTutorialLayer.h"

#include <string>

void wireScreens() {
    GameManager* flow = GameManager::sharedInstance();
    flow->setSceneBuilder(kSceneCommunity,
                          [](bool fromBattle, int) -> engine::Node* { return CommunityLayer::create(fromBattle); });
    flow->setSceneBuilder(kSceneBattle,
                          [](bool, int missionId) -> engine::Node* { return BattleLayer::create(missionId); });
    flow->setOverlays([] { return KvTutorialLayer::getInstance(); }, [] { return KvTopLayer::getInstance(); });
    flow->setSceneBuilder(kSceneLogin,
                          [](bool, int) { return LoginController::sharedInstance()->creatLayer(kLoginStart); });
    flow->setLoginLayerRemover([] {
        if (LoginController* login = LoginController::existingInstance()) {
            login->removeLoginLayer();
        }
    });

    DealErrorCode::setTipPresenter(
        [](std::string_view text) { KvTopLayer::getInstance()->ShowTip(std::string(text).c_str()); });
    LogicManager::shareLogicManager()->setWaitingIndicator([] { KvTopLayer::getInstance()->ShowWaiting(); });
}
