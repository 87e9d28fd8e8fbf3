#pragma once

#include "Engine/Core/Callback.h"

#include <vector>

namespace engine {
class Node;
}
class KvSelectButton;

/// Keeps one button of a tab row on: a touched button turns the others off and the owner hears which it was.
class KvGroup : public engine::Object {
public:
    static KvGroup* create() { return engine::make<KvGroup>(); }
    ~KvGroup() override;

    /// The group becomes the button's owner; adding a button twice changes nothing.
    void addBtn(KvSelectButton* button);
    /// The button keeps the group as its owner.
    void removeBtn(KvSelectButton* button);
    /// Turns off every other button that is enabled, then tells the owner.
    void btnTouch(engine::Node* touched);
    /// The first button that is on, or null.
    KvSelectButton* getSelectBtn() const;
    /// Turns every other button off, enabled or not, and this one on; tells no one.
    void setSelectButton(KvSelectButton* button);
    void setSelectButtonByIndex(int index);

    void setCallback(const engine::Callback<engine::Node*>& callback) { m_callback = callback; }
    const std::vector<engine::Retained<KvSelectButton>>& getButtons() const { return m_buttons; }

private:
    bool contains(const KvSelectButton* button) const;

    std::vector<engine::Retained<KvSelectButton>> m_buttons;
    engine::Callback<engine::Node*> m_callback;
};
