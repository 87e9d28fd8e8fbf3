/*
 * Keeps a row of buttons exclusive by taking over their end callbacks. A tap arrives in btnTouch,
 * which turns the others off and then calls the owner, while setSelectButton makes the same choice
 * from code without that call.
 */
#include "Controlls/KvGroup.h"

#include "Controlls/KvSelectButton.h"

#include <algorithm>

KvGroup::~KvGroup() = default;

bool KvGroup::contains(const KvSelectButton* button) const {
    return std::ranges::find(m_buttons, button, &engine::Retained<KvSelectButton>::get) != m_buttons.end();
}

void KvGroup::addBtn(KvSelectButton* button) {
    if (button == nullptr || contains(button)) {
        return;
    }
    m_buttons.emplace_back(button);
    // Replaces any end handler the button had; owners should listen through the group's callback
    // instead.
    button->setEndCallback({this, &KvGroup::btnTouch});
}

void KvGroup::removeBtn(KvSelectButton* button) {
    const auto found = std::ranges::find(m_buttons, button, &engine::Retained<KvSelectButton>::get);
    if (found != m_buttons.end()) {
        m_buttons.erase(found);
    }
}

void KvGroup::btnTouch(engine::Node* touched) {
    // The owner may change the group while it hears of the touch.
    const std::vector<engine::Retained<KvSelectButton>> buttons = m_buttons;
    for (const auto& button : buttons) {
        // The touched button is not turned on here, and a disabled one keeps its state.
        if (button != touched && button->getEnable()) {
            button->unselet();
        }
    }
    // Called last, so the owner finds the other enabled buttons already off.
    if (m_callback) {
        m_callback(touched);
    }
}

KvSelectButton* KvGroup::getSelectBtn() const {
    const auto found = std::ranges::find_if(m_buttons, [](const auto& button) { return button->getTurnOn(); });
    return found == m_buttons.end() ? nullptr : found->get();
}

// Null turns the whole row off.
void KvGroup::setSelectButton(KvSelectButton* button) {
    for (const auto& other : m_buttons) {
        if (other != button) {
            other->unselet();
        }
    }
    if (button != nullptr) {
        button->selet();
    }
}

void KvGroup::setSelectButtonByIndex(int index) {
    // An index out of range leaves the selection as it was.
    if (index < 0 || static_cast<size_t>(index) >= m_buttons.size()) {
        return;
    }
    setSelectButton(m_buttons[static_cast<size_t>(index)]);
}
