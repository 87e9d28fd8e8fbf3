/*
 * Sets up and takes down the surroundings that a login screen needs without launching the game.
 * The overlay, the user defaults and the login flow are singletons that outlive a test, so the
 * constructor clears what an earlier one left and the destructor detaches them again. In between,
 * open() puts a screen on the scene, the input helpers act on it, and settle() lets its requests
 * finish.
 */
#include "tests/login/LoginStage.h"

#include "Controlls/KvEditBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/UserDefault.h"
#include "Global.h"
#include "LoginLayer/LoginController.h"
#include "Platform/Settings.h"
#include "tests/support/Screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// 500 rounds of 10 ms bound the wait to about 5 seconds, so a request that never ends cannot hang
// the run.
constexpr int kSettleRounds = 500;
constexpr auto kRoundPause = std::chrono::milliseconds(10);

} // namespace

LoginStage::LoginStage() {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    engine::FileUtils::sharedInstance()->setWritableRoot(data.path());
    engine::UserDefault::sharedInstance()->open(data.path() + "/UserDefault.sqlite");
    Global::_ui_width = 960;
    Global::_ui_heigth = 640;
    Global::_ui_middle = {480, 320};
    KvTopLayer* top = KvTopLayer::getInstance();
    // The overlay may still hang on an earlier scene, and a node must leave its parent before it
    // is added to another.
    top->removeFromParentAndCleanup(false);
    top->removeAllChildren();
    stage.scene->addChild(top, 128);
    if (LoginController* flow = LoginController::existingInstance()) {
        flow->removeLoginLayer();
    }
}

LoginStage::~LoginStage() {
    // Answers are delivered while the screens that asked for them still exist; only then is the
    // flow taken down.
    settle();
    if (LoginController* flow = LoginController::existingInstance()) {
        flow->removeLoginLayer();
    }
    KvTopLayer::getInstance()->removeAllChildren();
    KvTopLayer::getInstance()->removeFromParentAndCleanup(false);
    engine::UserDefault::sharedInstance()->open("");
}

// The result is the screen inside the container, not the container itself. The type is a plain
// int, so the header needs no login headers.
engine::Node* LoginStage::open(int type) {
    engine::Node* container = LoginController::sharedInstance()->creatLayer(static_cast<LOGINLAYERTYPE>(type));
    stage.scene->addChild(container);
    Stage::frames(1);
    return LoginController::sharedInstance()->getCurrentLayer();
}

std::vector<std::string> LoginStage::tips() {
    std::vector<std::string> texts;
    for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
        // Overlay children without a label of this tag are not toasts and are passed over.
        if (auto* words = child->getChildByTag<engine::LabelTTF>(KvTopLayer::kTipTextTag)) {
            texts.emplace_back(words->getString());
        }
    }
    return texts;
}

void LoginStage::settle() {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    for (int i = 0; i < kSettleRounds && client->pendingCount() > 0; ++i) {
        std::this_thread::sleep_for(kRoundPause);
        client->poll();
    }
    // Polls once even when nothing was pending at the start; the frame after it lets the screens
    // act on what arrived.
    client->poll();
    Stage::frames(1);
}

KvEditBox* LoginStage::box(engine::Node* screen, int holderTag) {
    // A null screen gives a null box, so a failed open() shows up as a failed assertion in
    // typeInto() and not as a crash.
    engine::Node* holder = screen ? screen->getChildByTag(holderTag) : nullptr;
    return holder ? screen::first<KvEditBox>(holder) : nullptr;
}

void LoginStage::typeInto(engine::Node* screen, int holderTag, const char* text) {
    KvEditBox* field = box(screen, holderTag);
    // ASSERT leaves only this function; the calling test goes on.
    ASSERT_NE(field, nullptr) << "no box in the node tagged " << holderTag;
    screen::tap(field);
    EXPECT_TRUE(screen::type(text)) << "the box tagged " << holderTag << " took no focus";
}
