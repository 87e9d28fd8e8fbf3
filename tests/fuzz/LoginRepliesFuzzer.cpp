// Replies of the login server read from arbitrary bytes: the first byte picks the command whose reply it is, the rest
// is the reply's body, handled while the screen that waits for it is shown.

#include "Controlls/KvTopLayer.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/HttpRequest.h"
#include "Engine/Services/HttpResponse.h"
#include "Engine/Services/UserDefault.h"
#include "Global.h"
#include "LoginLayer/KvHttpLogin.h"
#include "LoginLayer/LoginController.h"
#include "Platform/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

/// A reply handler and the screen shown when its request went out.
struct Reply {
    void (KvHttpLogin::*handle)(engine::HttpResponse*);
    LOGINLAYERTYPE screen;
};

constexpr std::array kReplies{
    Reply{&KvHttpLogin::registComplete, kLoginRegist},         Reply{&KvHttpLogin::loginComplete, kLoginAccount},
    Reply{&KvHttpLogin::selectComplete, kLoginSelectServer},   Reply{&KvHttpLogin::createComplete, kLoginCreateRole},
    Reply{&KvHttpLogin::delectRoleComplete, kLoginSelectRole}, Reply{&KvHttpLogin::getNoticeComplete, kLoginStart},
    Reply{&KvHttpLogin::getVersionComplete, kLoginStart},
};

// A port on this machine where nothing listens, for the requests a reply may lead to.
constexpr const char* kSettings = R"({"login": {"host": "http://127.0.0.1:9"}})";
constexpr float kUiWidth = 960;
constexpr float kUiHeight = 640;
constexpr int kTopOrder = 128;
constexpr long kStatusOk = 200;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    engine::FileUtils::sharedInstance()->setAssetRoot(fuzz::assets());
    engine::FileUtils::sharedInstance()->setWritableRoot(fuzz::scratch());
    (void)engine::UserDefault::sharedInstance()->open("");
    platform::Settings::sharedSettings()->loadText(kSettings, "fuzz settings");
    Global::_ui_width = kUiWidth;
    Global::_ui_heigth = kUiHeight;
    Global::_ui_middle = {kUiWidth / 2, kUiHeight / 2};
    engine::Scene* scene = engine::Scene::create();
    engine::Director::sharedDirector()->runWithScene(scene);
    scene->addChild(KvTopLayer::getInstance(), kTopOrder);
    engine::Director::sharedDirector()->drawScene();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const Reply& reply = kReplies[data[0] % kReplies.size()];
    engine::Director* director = engine::Director::sharedDirector();
    director->getRunningScene()->addChild(LoginController::sharedInstance()->creatLayer(reply.screen));
    director->drawScene();

    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    auto* response =
        engine::make<engine::HttpResponse>(engine::HttpRequest::create(), kStatusOk, std::move(body), std::string());
    (KvHttpLogin::getInstance()->*reply.handle)(response);
    director->drawScene();

    if (LoginController* flow = LoginController::existingInstance()) {
        flow->removeLoginLayer();
    }
    // The game leaves the login scene for the town, which takes its screens away; here the scene stays, so each
    // input takes off what it showed, or the screens would pile up and every later input would visit them all.
    const std::vector<engine::Retained<engine::Node>> shown = director->getRunningScene()->getChildren();
    for (const engine::Retained<engine::Node>& node : shown) {
        if (node.get() != KvTopLayer::getInstance()) {
            node->removeFromParentAndCleanup(true);
        }
    }
    KvTopLayer::getInstance()->removeAllChildren();
    engine::drainAutoreleasePool();
    return 0;
}
