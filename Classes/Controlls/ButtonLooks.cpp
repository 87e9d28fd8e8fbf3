/*
 * Switches a button between its bright and grey pictures, and adds or removes a looping effect on
 * it. No state is kept here: glow finds the effect among the button's children by its tag, so
 * turning it off needs the tag that turned it on.
 */
#include "Controlls/ButtonLooks.h"

#include "Controlls/KvBaseButton.h"
#include "Engine/Scene/Sprite.h"
#include "ResourcesManager/EffectResource.h"

void buttonlook::set(KvBaseButton& button, bool bright, const char* image, const char* greyImage) {
    if (bright) {
        button.setButtonBgImage(image, nullptr, greyImage);
    } else {
        button.setButtonBgImage(greyImage, greyImage, greyImage);
    }
}

void buttonlook::glow(engine::Node& button, bool on, uint32_t effect, int32_t tag) {
    engine::Node* present = button.getChildByTag(tag);
    if (!on) {
        if (present) {
            present->removeFromParentAndCleanup(true);
        }
        return;
    }
    // An effect that is already there plays on, so repeated calls neither stack copies nor restart
    // it.
    if (present) {
        return;
    }
    if (engine::Sprite* sprite = EffectResource::sharedInstance()->spriteWithEffect(effect, true, false)) {
        sprite->setPosition(button.getContentSize().width / 2, button.getContentSize().height / 2);
        button.addChild(sprite, 1, tag);
    }
}
