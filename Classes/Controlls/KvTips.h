#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Scale9Sprite.h"

#include <string>

namespace engine {
class Array;
class LabelTTF;
} // namespace engine

/// The framed card that describes an item, a piece of equipment, a partner card, a gift pack, a partner skill or a
/// list of rewards. Each kind lays its lines out from the bottom up in rows of 20 points, and its buttons close the
/// holder the card is shown in.
class KvTips : public engine::Scale9Sprite {
public:
    /// What a sell button hands its owner: [bag key or unique id, item id, count] as integers.
    using SellHandler = engine::Callback<engine::Array*>;
    static constexpr float kRow = 20;
    static constexpr float kTextSize = 16;
    static constexpr const char* kFont = "Arial-BoldMT";
    static constexpr const char* kFrameImage = "public/public_bottom_tips_frame.png";
    static constexpr const char* kLineImage = "public/tips_line.png";
    static constexpr const char* kButtonImage = "public/public_btn_red_small.png";
    static constexpr const char* kSelectionImage = "public/public_bag_frame_sele.png";
    static constexpr int32_t kSelectionTag = 777;
    static constexpr int kButtonPriority = -129;
    static constexpr int kIconPriority = 1;

    static constexpr engine::Color kWhite{255, 255, 255};
    static constexpr engine::Color kGreen{0, 255, 0};
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGold{255, 250, 0};
    static constexpr engine::Color kYellow{255, 255, 0};

    /// Shows the tip of an item id in a holder on the top overlay. A price of -1 hides the price line; with a
    /// price and no count, the count is what the price buys. An item that is not in the item table shows nothing.
    static void showItemTip(int unused, int itemId, int price, int count, engine::Node* itemButton);

    bool init();
    ~KvTips() override;

    /// A separator scaled to the width.
    virtual void addSplitLine(engine::Point at, float width);
    virtual engine::LabelTTF* addTextLabel(const char* text, engine::Color colour, engine::Point at, float size,
                                           const char* font);
    /// The price line, when the kind has one.
    void setBuyPrice(int price);
    engine::LabelTTF* getPriceLabel() const;
    /// Closes the holder the card is shown in.
    void closeTips();

protected:
    engine::LabelTTF* addText(const std::string& text, engine::Color colour, engine::Point at, float size = kTextSize);
    /// A red action button of the card.
    class KvButton* addActionButton(const char* caption, engine::Point at,
                                    const engine::Callback<engine::Node*>& press);
    /// Marks the bag cell the card belongs to while the card lives.
    void markItemButton(engine::Node* itemButton);
    void setPriceLabel(engine::LabelTTF* label);

private:
    engine::Retained<engine::LabelTTF> m_priceLabel;
    engine::Retained<engine::Node> m_itemButton;
};
