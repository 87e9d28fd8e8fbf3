/*
 * Dresses a pressable slot with an icon, a frame and two lines of text, all child nodes found
 * again by their tags. Because of the tags, filling the slot again changes the existing labels
 * instead of stacking new ones. Filling sets pictures and strings; a change of background sets
 * positions again, since these are measured from the middle of the content size.
 */
#include "Controlls/EquipmentButton.h"

#include "Controlls/SlotParts.h"
#include "Engine/Scene/LabelTTF.h"

namespace {

constexpr float kTextSize = 20;
constexpr float kNameDrop = 58;
constexpr float kQualityDrop = 83;
constexpr engine::Color kNameColour{255, 255, 0};
constexpr engine::Color kQualityColour{255, 255, 255};

// A label that exists gets only the new string and keeps its colour and place; colour and drop
// count just for the first text. In a slot 100 high, a drop of 58 puts the name at y = 50 - 58 =
// -8, below the slot's lower edge.
void setText(engine::Node* slot, int32_t tag, const char* text, engine::Color colour, float drop) {
    if (text == nullptr) {
        return;
    }
    if (auto* label = slot->getChildByTag<engine::LabelTTF>(tag)) {
        label->setString(text);
        return;
    }
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial-BoldMT", kTextSize);
    label->setColor(colour);
    const engine::Size size = slot->getContentSize();
    label->setPosition(size.width / 2, size.height / 2 - drop);
    slot->addChild(label, 0, tag);
}

} // namespace

EquipmentButton* EquipmentButton::create(const char* background, const char* selectedImage, const char* icon,
                                         const char* frame, const char* name, const char* qualityText, int priority) {
    auto* button = engine::make<EquipmentButton>();
    return button->initWithFile(background, selectedImage, icon, frame, name, qualityText, priority) ? button : nullptr;
}

bool EquipmentButton::initWithFile(const char* background, const char* selectedImage, const char* icon,
                                   const char* frame, const char* name, const char* qualityText, int priority) {
    if (!PressedButton::initWithFile(background, selectedImage, priority, false)) {
        return false;
    }
    // Comes after the base class has the background, because new labels take their place from the
    // content size at that moment.
    setItem(icon, frame, name, qualityText);
    return true;
}

void EquipmentButton::setItem(const char* icon, const char* frame, const char* name, const char* qualityText) {
    SlotParts::setFrame(this, kFrameTag, frame);
    SlotParts::setIcon(this, kIconTag, icon, false);
    setText(this, kNameTag, name, kNameColour, kNameDrop);
    setText(this, kQualityTag, qualityText, kQualityColour, kQualityDrop);
}

void EquipmentButton::setBg(const char* image) {
    PressedButton::setBg(image);
    placeTexts();
}

// Parts that were never set have no node under their tag and are skipped.
void EquipmentButton::placeTexts() {
    const engine::Size size = getContentSize();
    if (engine::Node* icon = getChildByTag(kIconTag)) {
        icon->setPosition(size.width / 2, size.height / 2);
    }
    if (engine::Node* name = getChildByTag(kNameTag)) {
        name->setPosition(size.width / 2, size.height / 2 - kNameDrop);
    }
    if (engine::Node* quality = getChildByTag(kQualityTag)) {
        quality->setPosition(size.width / 2, size.height / 2 - kQualityDrop);
    }
}
