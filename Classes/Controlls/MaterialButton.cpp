/*
 * Shows a material's icon with an owned/needed count under it. Both creation and later changes go
 * through setItem, which finds its labels by tag and refills them, so one slot can be given new
 * materials again and again.
 */
#include "Controlls/MaterialButton.h"

#include "Controlls/SlotParts.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"

namespace {

constexpr float kCountSize = 20;
constexpr float kCountY = -15;
constexpr float kCountGap = 5;
constexpr engine::Color kEnough{0, 255, 0};
constexpr engine::Color kShort{255, 255, 255};

engine::LabelTTF* countLabel(engine::Node* slot, int32_t tag, engine::Point anchor, float x) {
    // Labels made by an earlier setItem are reused; otherwise the new numbers would be drawn over
    // the old.
    if (auto* label = slot->getChildByTag<engine::LabelTTF>(tag)) {
        return label;
    }
    engine::LabelTTF* label = engine::LabelTTF::create("", "Arial", kCountSize);
    label->setAnchorPoint(anchor);
    label->setPosition(x, kCountY);
    slot->addChild(label, 0, tag);
    return label;
}

} // namespace

MaterialButton* MaterialButton::create(const char* background, const char* selectedImage, const char* icon, int owned,
                                       int needed, int priority) {
    auto* button = engine::make<MaterialButton>();
    return button->initWithFile(background, selectedImage, icon, owned, needed, priority) ? button : nullptr;
}

bool MaterialButton::initWithFile(const char* background, const char* selectedImage, const char* icon, int owned,
                                  int needed, int priority) {
    if (!PressedButton::initWithFile(background, selectedImage, priority, true)) {
        return false;
    }
    setItem(icon, nullptr, owned, needed);
    return true;
}

void MaterialButton::setItem(const char* icon, const char* frame, int owned, int needed) {
    SlotParts::setFrame(this, kFrameTag, frame);
    SlotParts::setIcon(this, kIconTag, icon, true);
    const float middle = getContentSize().width / 2;
    // The owned count ends 5 left of the middle and the needed one starts 5 right of it, so longer
    // numbers grow outwards. On a slot 100 wide the three stand at 45, 50 and 55.
    engine::LabelTTF* ownedLabel = countLabel(this, kOwnedTag, {1, 0.5f}, middle - kCountGap);
    engine::LabelTTF* slash = countLabel(this, kSlashTag, {0.5f, 0.5f}, middle);
    engine::LabelTTF* neededLabel = countLabel(this, kNeededTag, {0, 0.5f}, middle + kCountGap);
    // No icon means an empty slot: the labels stay but are blank, and the button is disabled until
    // an item is set.
    if (icon == nullptr) {
        ownedLabel->setString("");
        slash->setString("");
        neededLabel->setString("");
        setEnable(false);
        return;
    }
    ownedLabel->setString(engine::format("%d", owned));
    slash->setString("/");
    neededLabel->setString(engine::format("%d", needed));
    // Having exactly enough counts: 3 of 3 is green, 2 of 3 white.
    const engine::Color colour = owned >= needed ? kEnough : kShort;
    for (engine::LabelTTF* label : {ownedLabel, slash, neededLabel}) {
        label->setColor(colour);
    }
    setEnable(true);
}
