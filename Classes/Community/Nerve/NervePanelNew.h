#pragma once

#include "Community/Nerve/PnlNerveNewScrollItem.h"
#include "Controlls/KvScrollDelegate.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <string>

class KvListScrollView;
class KvContainLayer;

/// What the meridian strip tells its screen: it came to rest on a page, a point finished lighting, a point was
/// touched.
class NervePanelNewDelegate {
public:
    virtual ~NervePanelNewDelegate() = default;
    virtual void onNervePanelNewScrollOver([[maybe_unused]] int page) {}
    virtual void onNervePanelNewUpgradeItemOver() {}
    virtual void onNervePanelNewSlotClick([[maybe_unused]] engine::Point point, [[maybe_unused]] int slot) {}
};

/// The strip of the eight meridians, one page each, paged by a drag or by its two arrows.
class NervePanelNew : public engine::Sprite, public KvScrollDelegate, public PnlNerveNewScrollItemDelegate {
public:
    static constexpr int kPages = 8;
    static constexpr float kPageWidth = 490;
    static constexpr float kPageHeight = 516;
    static constexpr float kSecondsPerPage = 0.5f;
    /// The way back from the last meridian to the first.
    static constexpr float kBackToFirstSeconds = 3.5f;
    static constexpr int kPriority = -22;
    static constexpr int kArrowPriority = -24;

    static NervePanelNew* create(int page, int n);
    virtual bool initWithConf(int page, int n);

    /// The page on screen, from where the pages stand.
    int getscrollViewIndex() const;
    /// Moves to the page in `distance` halves of a second, then tells the screen.
    void scroll(int page, int distance);
    /// Rebuilds one page for level n, and with `scrollTo` moves there when it is not on screen.
    void setScrollItem(int page, int n, bool scrollTo);
    void showNext(int n);
    /// Lights the point that level n (the new level) opened.
    void upgradeItem(int n);
    std::string getNerveName() const;
    /// The first point of the page on screen without a ball, or -1 when all are lit.
    int getCurrentIndex() const;

    void setDelegate(NervePanelNewDelegate* delegate) { m_delegate = delegate; }

    void scrollViewIndex(int page) override;
    void onNerveNewScrollItemUpgradeOver() override;
    void onNerveNewScrollItemSlotClick(engine::Point point, int slot) override;

    /// The title of page p at level n.
    static std::string titleOf(int page, int n);
    /// The eight "name+value" texts of the attributes that page p's points grant at level n.
    static std::array<std::string, 8> attributeTextsOf(int page, int n);

private:
    void onLeftClick(engine::Node* sender, uint32_t event);
    void onRightClick(engine::Node* sender, uint32_t event);
    void scrollOver(engine::Node* sender);
    PnlNerveNewScrollItem* page(int index) const;
    std::array<engine::Point, 8> positionsOf(int page) const;

    std::array<engine::Point, 64> m_positions{};
    engine::Weak<KvListScrollView> m_list;
    engine::Weak<KvContainLayer> m_container;
    NervePanelNewDelegate* m_delegate = nullptr;
};
