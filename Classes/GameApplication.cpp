/*
 * Starts the game and carries it through pauses. The launch sets up analytics, the frame hook, the
 * design size, the store and the session, then wires the screens and enters the login scene; from
 * then on the frame hook feeds network answers into the game. Going to the background stops the
 * animation and pauses the sound, and coming back starts both again.
 */
#include "GameApplication.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Services/AudioEngine.h"
#include "Engine/Services/HttpClient.h"
#include "GameManager.h"
#include "GameSession.h"
#include "Global.h"
#include "LogicManager.h"
#include "LoginLayer/UCSdk.h"
#include "LoginLayer/UCSdkCallback.h"
#include "Network/CMDProcessor.h"
#include "Platform/Analytics.h"
#include "Platform/Settings.h"
#include "Platform/StoreSdk.h"
#include "ScreenWiring.h"

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() = default;

void GameApplication::applyDesignResolution() {
    engine::Director* director = engine::Director::sharedDirector();
    const engine::Size frame = director->getFrameSize();
    // 1280 x 720 has an aspect of 1.78 and keeps the design height; 1024 x 768 has 1.33 and keeps
    // the width. The design's own 960 x 640 is exactly 1.5, so it counts as not wide. A height of
    // 0 skips the division.
    const bool wide = frame.height > 0 && frame.width / frame.height > kWideAspect;
    director->setDesignResolutionSize({kDesignWidth, kDesignHeight}, wide ? engine::ResolutionPolicy::FixedHeight
                                                                          : engine::ResolutionPolicy::FixedWidth);
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::sharedDirector();

    auto* analytics = platform::Analytics::FrameDelegate::create();
    // The member holds the delegate while the scheduler keeps calling it; an interval of 0 means
    // every frame.
    m_analyticsDelegate = analytics;
    engine::Scheduler::sharedInstance()->schedule({analytics, &platform::Analytics::FrameDelegate::update}, 0,
                                                  engine::kRepeatForever, 0, false);
    platform::Analytics::startWithAppkey(platform::Settings::sharedSettings()->getString("analytics.appKey"),
                                         kAnalyticsChannel);

    director->setAnimationInterval(kFrameInterval);
    installFrameServices();
    applyDesignResolution();
    Global::initGlobalParams(kDesignWidth, kDesignHeight);

    ucSDKInit();
    GameSession::install();
    // The manager builds a scene from the builder registered at that moment and registers only the
    // developer scene itself, so the wiring has to come before the login scene is entered.
    wireScreens();
    GameManager::sharedInstance()->enterLoginLayer();
    return true;
}

void GameApplication::installFrameServices() {
    // Replies, HTTP answers and the network thread's reports reach the game between frames.
    engine::Director::sharedDirector()->setFrameHook([](float elapsed) {
        // Both singletons are looked up on each frame, so the hook keeps no pointer of its own.
        engine::HttpClient::getInstance()->poll();
        CMDProcessor::sharedInstance()->bufUpdate(elapsed);
    });
}

void GameApplication::applicationDidEnterBackground() {
    platform::Analytics::applicationDidEnterBackground();
    engine::Director::sharedDirector()->stopAnimation();
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    platform::Analytics::applicationWillEnterForeground();
    engine::Director::sharedDirector()->startAnimation();
    LogicManager::shareLogicManager()->enterForeground();
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
}

void GameApplication::ucSDKInit() {
    // Fills the static UCSdk fields that initSDK is given below, so it has to run first.
    UCSdk::loadSettings();
    const platform::Settings* settings = platform::Settings::sharedSettings();
    platform::StoreSdk::sharedSdk()->setSigning(settings->getString("login.signatures.sid"),
                                                settings->getString("payment.signature"));
    platform::StoreSdk::sharedSdk()->initSDK(UCSdk::s_debugMode, UCSdk::s_loglevel, UCSdk::s_cpid, UCSdk::s_gameid,
                                             UCSdk::s_serverid, UCSdk::s_servername.c_str(), UCSdk::s_enablePayHistory,
                                             UCSdk::s_enableLogout, &UCSdkCallback::init_callback);
}
