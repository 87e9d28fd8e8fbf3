#include "ScreenWiring.h"

#include "Controlls/KvTopLayer.h"
#include "GameManager.h"
#include "LogicManager.h"
#include "Network/DealErrorCode.h"
#include "Tutorial/KvTutorialLayer.h"

#include <string>

void wireScreens() {
    GameManager* flow = GameManager::sharedInstance();
    flow->setOverlays([] { return KvTutorialLayer::getInstance(); }, [] { return KvTopLayer::getInstance(); });

    DealErrorCode::setTipPresenter(
        [](std::string_view text) { KvTopLayer::getInstance()->ShowTip(std::string(text).c_str()); });
    LogicManager::shareLogicManager()->setWaitingIndicator([] { KvTopLayer::getInstance()->ShowWaiting(); });
}
