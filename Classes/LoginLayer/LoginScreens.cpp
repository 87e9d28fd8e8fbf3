/*
 * Builds the pieces that several login screens have in common and leads them back to the zone
 * list. The functions keep no state of their own: nodes are made and handed to the caller, and the
 * zones come from the shared LoginController.
 */
#include "LoginLayer/LoginScreens.h"

#include "Controlls/KvEditBox.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "LoginLayer/LoginController.h"
#include "LoginLayer/PnlSelectServerLayer.h"
#include "ResourcesManager/UnitResource.h"

namespace {

constexpr engine::Size kAccountBoxSize{250, 80};
constexpr const char* kAccountBoxImage = "PnlLoginResource/edit_bg.png";
constexpr const char* kPasswordHint = "密码最长6-12位";

} // namespace

namespace LoginScreens {

void centreOnWindow(engine::Node* screen) {
    const engine::Size window = engine::Director::sharedDirector()->getWinSize();
    screen->setAnchorPoint({0.5f, 0.5f});
    // With the flag off the position applies to the anchor, so the screen's middle lands on half
    // the window's width and height.
    screen->ignoreAnchorPointForPosition(false);
    screen->setPosition({window.width / 2, window.height / 2});
}

engine::Node* createRoleFigure(int roleType) {
    // The kind serves as unit and file number alike: kind 2 loads action/hero_2_stay_a.plist and
    // falls back to the frame hero_2_0001.png.
    const auto unit = static_cast<uint32_t>(roleType);
    // A scene switch may have purged the idle frames that the login flow loaded when it began.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        engine::format("action/hero_%d_stay_a.plist", roleType));
    engine::Sprite* figure = UnitResource::sharedInstance()->getUnitSprite(unit);
    if (!figure) {
        // The hero's first standing frame, from the sheets the login flow loads.
        figure = engine::Sprite::createWithSpriteFrameName(engine::format("hero_%d_0001.png", roleType));
    }
    figure->setAnchorPoint({0.5f, 0.5f});
    // Without an idle animation the figure stays on its single frame.
    if (engine::Animate* idle = UnitResource::sharedInstance()->createAnimate(unit, kAnimationStand)) {
        figure->runAction(engine::RepeatForever::create(idle));
    }
    return figure;
}

KvEditBox* addAccountBox(engine::Node* holder, bool password, int priority, engine::EditBoxDelegate* delegate) {
    KvEditBox* box =
        KvEditBox::create(kAccountBoxSize, engine::Scale9Sprite::create(kAccountBoxImage), nullptr, nullptr);
    box->setTouchPriority(priority);
    box->setPlaceHolder(password ? kPasswordHint : "name");
    if (password) {
        box->setInputFlag(engine::EditBox::InputFlag::Password);
    }
    box->setDelegate(delegate);
    // The holder's child list keeps the box; PnlLoginLayer itself stores only a weak reference to
    // it.
    if (holder) {
        holder->addChild(box);
    }
    return box;
}

void backToZoneList() {
    LoginController* flow = LoginController::sharedInstance();
    // The cast gives null when pushLayer had no container to put the screen in, and then nothing
    // is filled.
    if (auto* zones = dynamic_cast<PnlSelectServerLayer*>(flow->pushLayer(kLoginSelectServer))) {
        zones->setServerList(flow->getZoneList(), flow->getLastZoneID());
    }
}

} // namespace LoginScreens
