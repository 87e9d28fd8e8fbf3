/*
 * Plays the opening story and hands the player on to the town. `init` builds the whole scene at
 * once and leaves the timing to delayed actions, so nothing here runs per frame. The button's
 * action sequence calls `startAni` and then `endAni`, which both rely on `m_start` being set. A
 * click reaches `onStartClick`, which may open the sign-in screen, queues the tutorial's
 * confirmation and removes the layer.
 */
#include "Tutorial/Controls/StartTutorialLayer.h"

#include "Community/Bonus/SignInCalendar.h"
#include "Community/CommunityLayer.h"
#include "Controlls/KvButton.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/SceneFiles/SceneReader.h"
#include "GameManager.h"
#include "Global.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/AudioResource.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/TutorialManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kStoryFile = "start/StartStory.ccbi";
constexpr int kStoryLines = 4;
constexpr float kDriftSeconds = 10;
constexpr float kTopMargin = 130;
constexpr float kLineGap = 10;
constexpr float kFirstLineDelay = 2;
constexpr float kLineDelayStep = 2;
constexpr float kFadeSeconds = 2;
constexpr uint8_t kAlmostClear = 1;
constexpr float kButtonDrop = 236;
// The lines start at 2, 4, 6 and 8 seconds and fade for 2, so the last is complete at 10, a second
// before the button. Keep this in step with the line count and delays.
constexpr float kButtonDelay = 11;
constexpr float kButtonStartScale = 3.0f;
constexpr float kButtonGrowSeconds = 0.15f;
constexpr float kEaseRate = 2.0f;
constexpr uint32_t kButtonGlow = 23;
constexpr float kGlowRise = 10;

} // namespace

bool StartTutorialLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setPrority(kTouchPriority);
    AudioResource::shareAudioResource()->playBgSound(kStoryMusic);

    const Size window = Director::sharedDirector()->getWinSize();
    const float uiWidth = Global::_ui_width;
    const float uiHeight = Global::_ui_heigth;
    Layer* holder = Layer::create();
    holder->setPosition(Global::_ui_middle);
    addChild(holder);

    if (Node* view = SceneReader().readNodeGraphFromFile(kStoryFile)) {
        const Size size = view->getContentSize();
        if (size.height > 0) {
            view->setScale(window.height / size.height);
        }
        // A view 1400 wide in a window of 1000 gives 200, so it moves from x 200 to -200.
        const float drift = (size.width - window.width) / 2;
        view->setPosition(drift, 0);
        view->runAction(MoveTo::create(kDriftSeconds, {-drift, 0}));
        holder->addChild(view, 1);
    }

    Layer* lines = Layer::create();
    lines->setAnchorPoint({0, 0});
    lines->setContentSize(window);
    // The holder is placed at `_ui_middle`; stepping back half the UI's size lets the children
    // count from the lower left corner.
    lines->setPosition(-uiWidth / 2, -uiHeight / 2);
    holder->addChild(lines, 3);
    std::vector<Sprite*> pictures;
    float widest = 0;
    // The pictures are all loaded before one is placed, because their shared left edge depends on
    // the widest.
    for (int i = 1; i <= kStoryLines; ++i) {
        Sprite* line = Sprite::create(format("start/%d.png", i));
        widest = std::max(widest, line->getContentSize().width);
        pictures.push_back(line);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        Sprite* line = pictures[i];
        line->setAnchorPoint({0, 0});
        // With a window 640 high and pictures 50 high, the lines land at y 510, 450, 390 and 330.
        // The offset uses the picture's own height, so even spacing needs pictures of equal
        // height.
        const float y = window.height - kTopMargin - (line->getContentSize().height + kLineGap) * static_cast<float>(i);
        line->setPosition(uiWidth / 2 - widest / 2, y);
        line->setOpacity(kAlmostClear);
        line->runAction(Sequence::create(DelayTime::create(kFirstLineDelay + kLineDelayStep * static_cast<float>(i)),
                                         FadeIn::create(kFadeSeconds)));
        lines->addChild(line, 2);
    }

    m_start = KvButton::create("start/start_btn.png", kTouchPriority);
    if (m_start) {
        m_start->setName("BtnStart");
        m_start->setAnchorPoint({0.5f, 1});
        m_start->setPosition(uiWidth / 2, window.height - kTopMargin - kButtonDrop);
        m_start->setEndCallback({this, &StartTutorialLayer::onStartClick});
        m_start->setVisible(false);
        lines->addChild(m_start, 4);
        // `startAni` has to come before the scaling, which begins at the scale it finds: the
        // button appears at 3 and shrinks to 1.
        m_start->runAction(Sequence::create(DelayTime::create(kButtonDelay),
                                            CallFunc::create({this, &StartTutorialLayer::startAni}),
                                            EaseInOut::create(ScaleTo::create(kButtonGrowSeconds, 1.0f), kEaseRate),
                                            CallFunc::create({this, &StartTutorialLayer::endAni})));
    }
    return true;
}

void StartTutorialLayer::startAni() {
    m_start->setScale(kButtonStartScale);
    m_start->setVisible(true);
}

void StartTutorialLayer::endAni() {
    if (Sprite* glow = EffectResource::sharedInstance()->spriteWithEffect(kButtonGlow, false, true)) {
        const Size size = m_start->getContentSize();
        glow->setAnchorPoint({0.5f, 0.5f});
        glow->setPosition(size.width / 2, size.height / 2 + kGlowRise);
        m_start->addChild(glow);
    }
}

void StartTutorialLayer::onStartClick([[maybe_unused]] Node* sender) {
    // Leaving the parent may drop the last other reference, so this one keeps the layer alive
    // until the handler returns.
    const Retained<StartTutorialLayer> self = this;
    const uint32_t word = UserData::sharedInstance()->getUserDataEx()->signInWord;
    const int today = signin::todayOf(word);
    // Day 0 means no sign-in cycle (or a day no cycle has): there is no day to sign.
    if (today != 0 && !signin::isSigned(word, today)) {
        if (CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer()) {
            town->showSubLayerByTag(kMenuSignIn, kSubLayerNewRoot);
        }
    }
    AudioResource::shareAudioResource()->playBgSound(kTownMusic);
    // This just stores the status; the driver advances the step in its next `update`.
    TutorialManager::getInstance()->setNextTutorialStatus(kTutorialConfirm);
    removeFromParent();
}
