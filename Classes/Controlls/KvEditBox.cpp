#include "Controlls/KvEditBox.h"

#include "Engine/Scene/Scale9Sprite.h"

KvEditBox* KvEditBox::create(engine::Size size, engine::Scale9Sprite* normal, engine::Scale9Sprite* /*highlighted*/,
                             engine::Scale9Sprite* /*disabled*/) {
    auto* box = engine::make<KvEditBox>();
    if (!box->init(size, normal)) {
        return nullptr;
    }
    box->setFont("Arial", kFontSize);
    box->ignoreAnchorPointForPosition(false);
    box->setAnchorPoint(engine::kAnchorCenter);
    box->setPlaceholderFontColor(kPlaceholderColour);
    box->setFontColor(engine::kWhite);
    return box;
}
