#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <string>

/// What a meridian page tells its strip: the lighting of a point is over, or a point was touched.
class PnlNerveNewScrollItemDelegate {
public:
    virtual ~PnlNerveNewScrollItemDelegate() = default;
    virtual void onNerveNewScrollItemUpgradeOver() {}
    virtual void onNerveNewScrollItemSlotClick([[maybe_unused]] engine::Point point, [[maybe_unused]] int slot) {}
};

/// One meridian of the strip: its picture with the eight points, a ball and the granted attribute on each lit point,
/// and the next point to open marked in grey with the attribute it would grant.
class PnlNerveNewScrollItem : public Panel<PnlNerveNewScrollItem, TouchLayer> {
public:
    static constexpr const char* kFile = "NerveNew/NerveNewScrollItem.ccbi";
    static constexpr int32_t kFirstSlotTag = 1234;
    static constexpr int32_t kFirstTextTag = 100;
    static constexpr int32_t kNextMarkTag = 200;
    static constexpr int kPoints = 8;
    static constexpr float kTextBelow = 40;
    static constexpr float kLightSeconds = 1;

    TouchLayer* loadLayer() override;

    void setItem(const std::string& background, const std::string& title, const std::array<std::string, 8>& texts,
                 const std::array<engine::Point, 8>& positions, int layer, int litCount);
    /// Marks the point in grey with the text it would grant, in place of the last mark.
    void showNext(int layer, int point, const std::string& text);
    /// Lights the point just opened: its ball fades in, and the strip hears when it is done.
    void upgrade(int layer, int point);
    std::string getNerveName() const;

    void setDelegate(PnlNerveNewScrollItemDelegate* delegate) { m_delegate = delegate; }

    void onSlotClick(engine::Node* slot);
    static constexpr Tap<PnlNerveNewScrollItem> kTaps[] = {{"onSlotClick", &PnlNerveNewScrollItem::onSlotClick}};

private:
    void upgradeOver(engine::Node* sender);
    engine::Point pointAt(int point) const;

    Part<engine::LabelTTF> m_name{this, "NerveName"};
    Part<engine::Sprite> m_bg{this, "Bg"};
    PartList<engine::Button, 8> m_slots{this, {"Slot0", "Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "Slot6", "Slot7"}};
    engine::Weak<engine::LabelTTF> m_nextText;
    PnlNerveNewScrollItemDelegate* m_delegate = nullptr;
};

using PnlNerveNewScrollItemLoader = PanelLoader<PnlNerveNewScrollItem>;
