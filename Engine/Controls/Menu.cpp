/*
 * Tracks one finger across a set of items: the touch that begins on an item is claimed, moves
 * shift the selection to whatever item lies under it, and lifting activates the selected one.
 * m_tracking says a touch is in progress, while m_selected may be null during it, when the finger
 * is between items. The align methods place the children in a centred column or row about the
 * menu's origin.
 */
#include "Engine/Controls/Menu.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Scene/Director.h"

namespace engine {

bool Menu::init(std::initializer_list<MenuItem*> items) {
    Layer::init();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kHandlerPriority);
    setTouchEnabled(true);
    // Centred on the screen, its items placed about its origin.
    setPosition(Director::sharedDirector()->getWinSize().center());
    for (MenuItem* item : items) {
        if (item) {
            addChild(item);
        }
    }
    return true;
}

void Menu::registerWithTouchDispatcher() {
    TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Point local = convertToNodeSpace(touch->getLocation());
    // Goes from the last child to the first, so where items overlap the later one gets the touch.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->rect().contains(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch) {
    // A second finger is refused while one is tracked, since both would share m_selected.
    if (m_tracking || !m_enabled || !isRunning() || !isVisibleOnScreen()) {
        return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) {
        return false;
    }
    m_tracking = true;
    m_selected = item;
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch) {
    MenuItem* now = itemForTouch(touch);
    if (now == m_selected.get()) {
        return;
    }
    if (MenuItem* was = m_selected.get()) {
        was->unselected();
    }
    // Null when the finger has slid off; tracking goes on, so it can slide back or onto another
    // item.
    m_selected = now;
    if (now) {
        now->selected();
    }
}

void Menu::ccTouchEnded([[maybe_unused]] Touch* touch) {
    // The press is fully cleared before activate runs, so the callback finds the menu ready for a
    // new touch. The item is held because the callback may remove it.
    m_tracking = false;
    const Retained<MenuItem> item = m_selected.get();
    m_selected = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::ccTouchCancelled([[maybe_unused]] Touch* touch) {
    m_tracking = false;
    if (MenuItem* item = m_selected.get()) {
        item->unselected();
    }
    m_selected = nullptr;
}

void Menu::onExit() {
    // Passing null works only because ccTouchCancelled never reads its touch. It keeps a menu that
    // leaves mid-press from staying in tracking.
    ccTouchCancelled(nullptr);
    Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
    // Starting at -padding leaves gaps only between items. Two items 40 high with padding 5 total
    // 85, so y starts at 42.5 and their centres land at 22.5 and -22.5.
    float height = -padding;
    for (const auto& child : getChildren()) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height / 2;
    for (const auto& child : getChildren()) {
        const float itemHeight = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - itemHeight / 2);
        y -= itemHeight + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (const auto& child : getChildren()) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width / 2;
    for (const auto& child : getChildren()) {
        const float itemWidth = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + itemWidth / 2, 0);
        x += itemWidth + padding;
    }
}

} // namespace engine
