/*
 * Keeps the player's seed counts in a map and mirrors them in a sliding panel of ten tagged slots.
 * refresh replaces the map from a list and useItem takes one seed off it; both end in
 * refreshItems, which redraws every slot. A slot's tag is the link back: it holds the seed id or
 * kEmptySlot, and onItemClick reads it before handing the slot to the callback. The same callback
 * gets a null pointer when the panel closes or a seed kind runs out.
 */
#include "Community/Village/WareHouse.h"

#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/TipColours.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"
#include "Tutorial/ControlTips.h"

#include <algorithm>

using namespace engine;

namespace {

// loadView places the title, close button, list and arrow by fixed coordinates that fit this size,
// so a change here means moving them too.
const Size kPanelSize{230, 550};
const Rect kFrameInsets{20, 20, 24, 24};
constexpr int kRows = 5;
constexpr float kSlide = 0.5f;
constexpr float kArrowBob = 0.5f;
const Point kArrowDown{115, 20};
const Point kArrowUp{115, 490};

} // namespace

// m_priority has to be stored before loadView, which derives the children's priorities from it:
// with -10 the slots get -11, the list -12 and the close button -13. Nothing here places the
// panel, so its first slide starts from wherever the owner put it.
WareHouse* WareHouse::create(int priority) {
    auto* house = make<WareHouse>();
    if (!house->init({255, 255, 255, 0})) {
        return nullptr;
    }
    house->m_priority = priority;
    house->setTouchPriority(priority - 1);
    house->setTouchEnabled(true);
    house->setContentSize(kPanelSize);
    house->loadView();
    return house;
}

void WareHouse::loadView() {
    Scale9Sprite* frame = Scale9Sprite::create("public/public_bottom_tips_frame.png", kFrameInsets);
    frame->setPreferredSize(kPanelSize);
    frame->setAnchorPoint({0, 0});
    addChild(frame);

    Sprite* title = Sprite::create("village/warehouse_title.png");
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(115, 540);
    addChild(title, 1);

    KvButton* close = KvButton::create("village/close.png", m_priority - 3);
    close->setName("BtnWarehouseClose");
    close->setAnchorPoint({1, 1});
    close->setPosition(225, 545);
    close->setTouchRect({-20, -20, 160, 90});
    close->setEndCallback({this, &WareHouse::onCloseClick});
    addChild(close, 2);

    // Five rows of two, pushed to m_slots row by row and left to right, which is the order
    // refreshItems fills them in. Row 4, column 1 becomes SeedSlot10 (4 * 2 + 1 + 1).
    std::vector<Node*> rows;
    for (int row = 0; row < kRows; ++row) {
        Node* line = Node::create();
        Size slotSize;
        for (int column = 0; column < 2; ++column) {
            BagItemButton* slot = BagItemButton::create("public/public_bag_frame.png", m_priority - 1);
            slot->setName(format("SeedSlot%d", row * 2 + column + 1));
            slot->setAnchorPoint({0, 0});
            slotSize = slot->getContentSize();
            slot->setPosition(column == 0 ? 0 : slotSize.width + 25, 0);
            slot->setTag(kEmptySlot);
            slot->setEndCallback({this, &WareHouse::onItemClick});
            line->addChild(slot);
            m_slots.push_back(slot);
        }
        line->setContentSize({2 * slotSize.width + 25, slotSize.height});
        rows.push_back(line);
    }
    KvListView* list = KvListView::createWith(m_priority - 2, {230, 440}, nullptr);
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 40);
    list->setDistence(35);
    list->settopDistence(8);
    list->setleftDistence(20);
    list->resetarr(rows, KvListView::Axis::Vertical, KvListView::Container::Drop);
    if (KvScrollView* view = list->getScrollView()) {
        view->setDelegate(this);
    }
    addChild(list, 1);
    m_list = list;

    ControlTips* hint = ControlTips::create();
    if (hint) {
        hint->setName("SeedHint");
        hint->setText("选择种子");
        hint->setAnchorPoint({0, 0.5f});
        hint->setPosition(250, 450);
        hint->setVisible(false);
        addChild(hint, 3);
        m_hint = hint;
    }

    Sprite* arrow = Sprite::create("public/public_arrow.png");
    arrow->setRotation(-90);
    arrow->setPosition(kArrowDown);
    // The two moves cancel out, so the arrow does not drift however long it bobs.
    arrow->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(kArrowBob, {0, -5}), MoveBy::create(kArrowBob, {0, 5})})));
    addChild(arrow, 2);
    m_arrow = arrow;
}

bool WareHouse::ccTouchBegan(Touch* touch) {
    // The panel keeps touches on it from the plots behind.
    return isVisible() && Rect{{}, getContentSize()}.contains(convertToNodeSpace(touch->getLocation()));
}

// m_open flips when the slide starts, so isOpen tells the direction and not the position. Opening
// shows the hint after the slide whatever the hint argument says; closing updates it at once, or
// leaves it alone when hint is false. The callback runs last, with m_open already false, so a
// handler that closes the panel again returns at the first test instead of recursing.
void WareHouse::openWareHouse(bool open, bool hint) {
    if (open == m_open) {
        if (hint) {
            resetControlTips();
        }
        return;
    }
    // Chosen from the old state, hence before m_open changes: a closed panel heads for x 0, an
    // open one for -250.
    const Point target{m_open ? kClosedX : kOpenX, kY};
    m_open = open;
    // Drops a slide still under way together with its pending resetControlTips; otherwise two
    // moves would pull the panel to opposite ends.
    stopAllActions();
    if (open) {
        runAction(Sequence::create({EaseSineInOut::create(MoveTo::create(kSlide, target)),
                                    CallFunc::create({this, &WareHouse::resetControlTips})}));
        return;
    }
    runAction(EaseSineInOut::create(MoveTo::create(kSlide, target)));
    if (hint) {
        resetControlTips();
    }
    if (m_callback) {
        m_callback(nullptr);
    }
}

void WareHouse::resetControlTips([[maybe_unused]] Node* sender) {
    if (m_hint) {
        m_hint->setVisible(m_open);
    }
}

// Replaces the whole stock. Entries with no seeds left are dropped, so each key in the map has a
// count of at least 1; if an id comes twice, the later count wins.
void WareHouse::refresh(const std::vector<item_unit_t>& seeds) {
    m_seeds.clear();
    for (const item_unit_t& seed : seeds) {
        if (seed.count > 0) {
            m_seeds[static_cast<int>(seed.item_id)] = static_cast<int>(seed.count);
        }
    }
    refreshItems();
}

int WareHouse::seedCount(int seedId) const {
    const auto found = m_seeds.find(seedId);
    return found == m_seeds.end() ? 0 : found->second;
}

// Fills the slots in ascending id order and empties the rest; kinds beyond the number of slots are
// not shown. With seeds 3, 7 and 9, using up 3 moves 7 into the first slot, so a slot's seed can
// change with each call.
void WareHouse::refreshItems() {
    std::vector<int> ids;
    for (const auto& [id, count] : m_seeds) {
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end(), compareKey);
    for (size_t j = 0; j < m_slots.size(); ++j) {
        BagItemButton* slot = m_slots[j];
        // A filled slot gets a new name label below, so the old one must go first or the names
        // would pile up.
        slot->removeChildByTag(kNameTag);
        if (j < ids.size()) {
            const int id = ids[j];
            slot->setImage(format("item_%d.png", id).c_str(), 1);
            slot->setItemNum(m_seeds[id]);
            slot->setTag(id);
            const item* known = GameData::getItem(static_cast<uint32_t>(id));
            LabelTTF* name = LabelTTF::create(known ? known->item_name : "", "Arial-BoldMT", 15);
            name->setAnchorPoint({0.5f, 1});
            name->setPosition(slot->getContentSize().width / 2, -8);
            name->setColor(rewardColour(id));
            slot->addChild(name, 2, kNameTag);
        } else {
            slot->setTag(kEmptySlot);
            slot->removeChildByTag(KvBaseButton::kIconTag);
            slot->setItemNum(0);
            slot->removeChildByTag(kCountTag);
        }
    }
}

// Three seeds become two; the last one removes the kind, tells the farm to leave plant mode and
// brings the hint back. An unknown id changes nothing but still redraws.
void WareHouse::useItem(int seedId) {
    const auto found = m_seeds.find(seedId);
    if (found != m_seeds.end()) {
        // Copied out because erase invalidates the iterator.
        const int count = found->second;
        m_seeds.erase(found);
        if (count < 2) {
            if (m_callback) {
                m_callback(nullptr);
            }
            if (m_hint) {
                m_hint->setVisible(true);
            }
        } else {
            m_seeds[seedId] = count - 1;
        }
    }
    refreshItems();
}

void WareHouse::onItemClick(Node* slot) {
    if (!slot || slot->getTag() == kEmptySlot) {
        return;
    }
    if (m_callback) {
        m_callback(slot);
    }
    // Hidden after the callback, so the hint ends up hidden even if the handler showed it.
    if (m_hint) {
        m_hint->setVisible(false);
    }
}

void WareHouse::onCloseClick([[maybe_unused]] Node* sender) {
    openWareHouse(false, true);
}

void WareHouse::scrollViewDidScroll(ScrollView* view) {
    // The list gets its delegate before loadView creates the arrow, so a scroll reported in
    // between finds m_arrow null.
    if (!m_arrow || !view || !view->getContainer()) {
        return;
    }
    if (view->getContainer()->getPosition().y <= -60) {
        m_arrow->setRotation(-90);
        m_arrow->setPosition(kArrowDown);
    } else {
        m_arrow->setRotation(90);
        m_arrow->setPosition(kArrowUp);
    }
}
