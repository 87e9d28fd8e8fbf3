/*
 * Shows the eight meridians as pages side by side in one wide container and moves that container
 * to turn them. The container's x position is the sole record of the page on screen, and the pages
 * are found by their tags. Level n is passed in with each call and not stored; NerveLevels turns
 * it into layer, slot and table row. Arrows and setScrollItem move the container by an action that
 * ends in scrollOver, while the list reports through scrollViewIndex, and both tell the delegate
 * the page reached. Clicks and finished upgrades of the pages are passed on to the same delegate.
 */
#include "Community/Nerve/NervePanelNew.h"

#include "Community/Nerve/NerveLevels.h"
#include "Config/GameData.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvListScrollView.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Player/Formulas/EquipAttribute.h"

#include <cmath>

using namespace engine;
namespace levels = nerve_levels;

namespace {

/// The points of each meridian on its picture, in point order; the page moves them `kShift` to the right.
constexpr std::array<std::array<std::array<float, 2>, 8>, 8> kPoints{{
    {{{224.1f, 463},
      {53.6f, 396.1f},
      {343.1f, 369.7f},
      {213.5f, 283.6f},
      {374.3f, 247.4f},
      {69.2f, 197.2f},
      {194.4f, 96.8f},
      {324.6f, 77.7f}}},
    {{{232.7f, 463},
      {164.2f, 363.3f},
      {318, 323},
      {89.1f, 281.9f},
      {236, 221.4f},
      {317.7f, 150.3f},
      {88.2f, 173.1f},
      {230.7f, 53.6f}}},
    {{{333, 449.2f},
      {140, 401.3f},
      {223.9f, 338.9f},
      {128.8f, 261.2f},
      {353.4f, 288.5f},
      {310.8f, 150.3f},
      {272.2f, 65.7f},
      {93.4f, 157.5f}}},
    {{{136.5f, 448},
      {303.6f, 423.2f},
      {225.7f, 326.8f},
      {355.2f, 243.5f},
      {92.5f, 287.1f},
      {234.8f, 200.4f},
      {313.7f, 62.2f},
      {148.6f, 133.3f}}},
    {{{308.8f, 461.3f},
      {162.4f, 406.5f},
      {319, 359.7f},
      {296.4f, 271.2f},
      {73.5f, 290.6f},
      {157, 224.6f},
      {162.5f, 133.3f},
      {337.8f, 64}}},
    {{{327.8f, 428.4f},
      {145.2f, 437.6f},
      {208.4f, 340.7f},
      {348.3f, 274.6f},
      {85.6f, 321.7f},
      {222.7f, 229.8f},
      {153.8f, 81.5f},
      {292.9f, 143.4f}}},
    {{{317.4f, 464.7f},
      {277.5f, 356.2f},
      {141.7f, 404.8f},
      {78.7f, 254.3f},
      {215.8f, 248.8f},
      {358.6f, 222.8f},
      {138.3f, 107.4f},
      {310.2f, 96.8f}}},
    {{{105.4f, 354.7f},
      {191, 459.5f},
      {329.5f, 450.9f},
      {324.2f, 345.8f},
      {116.7f, 216.2f},
      {267.6f, 240.1f},
      {292.9f, 126.2f},
      {193.6f, 76.3f}}},
}};
constexpr float kShift = 60;
const Point kListAt{47, 0};
const Point kLeftArrow{25, 227};
const Point kRightArrow{560, 227};
const Size kArrowSize{27, 44};

// The picture serves both directions: the left arrow uses it as it is, the right one turned by 180
// degrees.
Button* arrow() {
    Button* button = Button::create(Scale9Sprite::create("public/public_arrow.png"));
    button->setBackgroundSpriteForState(Scale9Sprite::create("public/public_arrow.png"), Button::State::Highlighted);
    button->setPreferredSize(kArrowSize);
    button->setTouchPriority(NervePanelNew::kArrowPriority);
    return button;
}

} // namespace

// Gives null when the sprite or one of the eight pages cannot be set up, so the caller has to
// check the result.
NervePanelNew* NervePanelNew::create(int page, int n) {
    auto* strip = make<NervePanelNew>();
    return strip->initWithConf(page, n) ? strip : nullptr;
}

std::string NervePanelNew::titleOf(int page, int n) {
    // Pages can stand on different layers at the same level. At n = 70 page 0 is in layer 2, as 70
    // / 64 + 1 = 2, while page 1 is still in layer 1, as (70 - 8) / 64 + 1 = 1.
    const int layer = levels::layerOf(page, n);
    switch (page) {
    case 0:
        return format("任脉%d重", layer);
    case 1:
        return format("督脉%d重", layer);
    case 2:
        return format("带脉%d重", layer);
    case 3:
        return format("冲脉%d重", layer);
    case 4:
        return format("阴维脉%d重", layer);
    case 5:
        return format("阳维脉%d重", layer);
    case 6:
        return format("阴跷脉%d重", layer);
    case 7:
        return format("阳跷脉%d重", layer);
    default:
        return {};
    }
}

std::array<std::string, 8> NervePanelNew::attributeTextsOf(int page, int n) {
    std::array<std::string, 8> texts;
    for (int slot = 0; slot < levels::kPoints; ++slot) {
        // At n = 70 page 0 reads the rows 65 to 72 and page 1 the rows 9 to 16. A row missing from
        // the table leaves its text empty, so the other texts keep their slots.
        const RoleNerve_t* row = GameData::getRoleNerve(static_cast<unsigned>(levels::rowOf(page, slot, n)));
        if (row) {
            texts[static_cast<size_t>(slot)] = format(
                "%s+%d", attrcal::EquipAttribute::getTypeName(static_cast<EquipAttributeType_t>(row->effect_type)),
                row->effect_value);
        }
    }
    return texts;
}

// The order matters: positions, container and the tag of a page must be in place before
// setScrollItem fills that page, because it reads the positions and finds the page through the
// container by its tag.
bool NervePanelNew::initWithConf(int page, int n) {
    if (!Sprite::init()) {
        return false;
    }
    for (size_t meridian = 0; meridian < kPoints.size(); ++meridian) {
        for (size_t point = 0; point < kPoints[meridian].size(); ++point) {
            // The table is laid out flat, eight entries to a meridian: meridian 2, point 3 goes to
            // index 19, with x moved from 128.8 to 188.8.
            m_positions[meridian * 8 + point] = {kPoints[meridian][point][0] + kShift, kPoints[meridian][point][1]};
        }
    }
    KvContainLayer* container = KvContainLayer::create(kPriority);
    container->setContentSize({kPageWidth * kPages, kPageHeight});
    m_container = container;
    for (int i = 0; i < kPages; ++i) {
        PnlNerveNewScrollItem* item = PnlNerveNewScrollItem::open(this);
        if (!item) {
            return false;
        }
        item->setPosition(kPageWidth * static_cast<float>(i), 0);
        item->setTag(i);
        item->setDelegate(this);
        container->addChild(item);
        // Without scrolling, as the pages are merely being filled; the starting page is set by the
        // container's position further down.
        setScrollItem(i, n, false);
    }
    KvListScrollView* list =
        KvListScrollView::create(0, kPages, kPageWidth, kPriority, {kPageWidth, kPageHeight}, container);
    list->setPosition(kListAt);
    list->setDelegate(this);
    addChild(list);
    m_list = list;
    // Jumps straight to the starting page, without a move or a message: page 3 puts the container
    // at -1470.
    container->setPosition(-kPageWidth * static_cast<float>(page), 0);

    Button* left = arrow();
    left->setPosition(kLeftArrow);
    left->addTargetWithActionForControlEvents({this, &NervePanelNew::onLeftClick}, Button::TouchUpInside);
    addChild(left);
    Button* right = arrow();
    right->setRotation(180);
    right->setPosition(kRightArrow);
    right->addTargetWithActionForControlEvents({this, &NervePanelNew::onRightClick}, Button::TouchUpInside);
    addChild(right);
    return true;
}

// Gives null once the container is gone or when no page has this tag. The callers rely on it as
// their range check.
PnlNerveNewScrollItem* NervePanelNew::page(int index) const {
    KvContainLayer* container = m_container.get();
    return container ? dynamic_cast<PnlNerveNewScrollItem*>(container->getChildByTag(index)) : nullptr;
}

std::array<Point, 8> NervePanelNew::positionsOf(int pageIndex) const {
    std::array<Point, 8> positions{};
    for (size_t i = 0; i < positions.size(); ++i) {
        // Makes no range check of its own, so pageIndex must be 0 to 7. setScrollItem meets this
        // by finding the page first.
        positions[i] = m_positions[static_cast<size_t>(pageIndex) * 8 + i];
    }
    return positions;
}

int NervePanelNew::getscrollViewIndex() const {
    const KvContainLayer* container = m_container.get();
    // Rounds to the nearest page, so the answer also holds during a move: x = -700 is 1.43 pages
    // and gives 1, x = -740 is 1.51 and gives 2.
    return container ? static_cast<int>(std::lround(-container->getPositionX() / kPageWidth)) : 0;
}

void NervePanelNew::scroll(int target, int distance) {
    KvContainLayer* container = m_container.get();
    if (!container) {
        return;
    }
    // A move under way is cut off together with its scrollOver, so the delegate hears of the final
    // stop and not of the abandoned one. The target is not clamped here; the arrow handlers check
    // it before they call.
    container->stopAllActions();
    container->runAction(Sequence::create(
        {MoveTo::create(kSecondsPerPage * static_cast<float>(distance), {-kPageWidth * static_cast<float>(target), 0}),
         CallFunc::create({this, &NervePanelNew::scrollOver})}));
}

void NervePanelNew::scrollOver([[maybe_unused]] Node* sender) {
    if (KvListScrollView* list = m_list.get()) {
        // The action moved the container without the list's doing, so the list is told which page
        // it now stands on.
        list->setListIndex(getscrollViewIndex(), false);
    }
    if (m_delegate) {
        m_delegate->onNervePanelNewScrollOver(getscrollViewIndex());
    }
}

void NervePanelNew::setScrollItem(int index, int n, bool scrollTo) {
    PnlNerveNewScrollItem* item = page(index);
    if (!item) {
        return;
    }
    item->setItem(format("NerveNew/%d.png", index + 1), titleOf(index, n), attributeTextsOf(index, n),
                  positionsOf(index), levels::layerOf(index, n), levels::litCount(index, n));
    // When the page is already on screen there is no move, and so no onNervePanelNewScrollOver
    // either; a caller must not wait for it.
    if (scrollTo && index != getscrollViewIndex()) {
        // Needs no null check, because the page above was found through this same container.
        KvContainLayer* container = m_container.get();
        container->stopAllActions();
        // Going to page 0 takes 3.5 seconds, which is half a second for each of the seven pages
        // when coming from the last one. Other targets take half a second from wherever the strip
        // stands.
        container->runAction(Sequence::create({MoveTo::create(index == 0 ? kBackToFirstSeconds : kSecondsPerPage,
                                                              {-kPageWidth * static_cast<float>(index), 0}),
                                               CallFunc::create({this, &NervePanelNew::scrollOver})}));
    }
}

void NervePanelNew::showNext(int n) {
    // At 640 the sums below would point to page 0 and layer 11, which does not exist.
    if (levels::maxed(n)) {
        return;
    }
    // The next point to open has the zero-based number n and the table row n + 1. At n = 70 that
    // is page 0, since 6 / 8 = 0, with layer 2, slot 6 and row 71.
    const int index = (n % levels::kPerLayer) / levels::kPoints;
    const RoleNerve_t* row = GameData::getRoleNerve(static_cast<unsigned>(n + 1));
    if (PnlNerveNewScrollItem* item = page(index); item && row) {
        item->showNext(
            n / levels::kPerLayer + 1, n % levels::kPoints,
            format("%s+%d", attrcal::EquipAttribute::getTypeName(static_cast<EquipAttributeType_t>(row->effect_type)),
                   row->effect_value));
    }
}

void NervePanelNew::upgradeItem(int n) {
    if (n < 1) {
        return;
    }
    // The level is already the new one, so the point just opened is n - 1. For n = 72 this gives
    // 71: page 0, slot 7, layer 2. Using 72 itself would light the first slot of page 1.
    const int opened = n - 1;
    if (PnlNerveNewScrollItem* item = page((opened % levels::kPerLayer) / levels::kPoints)) {
        item->upgrade(opened / levels::kPerLayer + 1, opened % levels::kPoints);
    }
}

std::string NervePanelNew::getNerveName() const {
    const PnlNerveNewScrollItem* item = page(getscrollViewIndex());
    return item ? item->getNerveName() : std::string();
}

// A lit point is recognised by a child of the page tagged with its number, 0 to 7. The result -1
// also comes back when no page is found, not just when the page is full.
int NervePanelNew::getCurrentIndex() const {
    const PnlNerveNewScrollItem* item = page(getscrollViewIndex());
    if (!item) {
        return -1;
    }
    for (int point = 0; point < levels::kPoints; ++point) {
        if (!item->getChildByTag(point)) {
            return point;
        }
    }
    return -1;
}

void NervePanelNew::onLeftClick([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event) {
    // Counts from the page nearest at this moment, so a click during a move starts from where the
    // strip has got to. On page 0 nothing happens.
    const int current = getscrollViewIndex();
    if (current > 0) {
        scroll(current - 1, 1);
    }
}

void NervePanelNew::onRightClick([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event) {
    const int current = getscrollViewIndex();
    // The last page has index 7; a click there is ignored, as the strip does not run round to the
    // first.
    if (current < kPages - 1) {
        scroll(current + 1, 1);
    }
}

// The list's own report of a page. It reaches the delegate through the same call as scrollOver, so
// the screen need not tell a drag from an arrow.
void NervePanelNew::scrollViewIndex(int index) {
    log("nIndex:%d", index);
    if (m_delegate) {
        m_delegate->onNervePanelNewScrollOver(index);
    }
}

void NervePanelNew::onNerveNewScrollItemUpgradeOver() {
    if (m_delegate) {
        m_delegate->onNervePanelNewUpgradeItemOver();
    }
}

// The slot is passed on without its page; a screen that needs the page can ask getscrollViewIndex.
void NervePanelNew::onNerveNewScrollItemSlotClick(Point point, int slot) {
    if (m_delegate) {
        m_delegate->onNervePanelNewSlotClick(point, slot);
    }
}
