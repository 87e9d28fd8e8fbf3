#pragma once

#include "Controlls/KvScrollDelegate.h"
#include "Engine/Scene/Sprite.h"

#include <string>
#include <vector>

class KvListScrollView;
class PressedButton;

/// Pages of options with arrows on both sides and a row of dots, one dot selected for the page shown.
class ImproveTipPanel : public engine::Sprite, public KvScrollDelegate {
public:
    static constexpr int32_t kPriority = -13;
    static constexpr int32_t kFirstDotTag = 100307;
    static constexpr float kPageWidth = 680;
    static constexpr float kPageHeight = 207;
    static constexpr float kTurnSeconds = 0.5f;

    /// Null for a null list.
    static ImproveTipPanel* create(const std::vector<std::string>* options);
    bool initWithConf(const std::vector<std::string>& options);

    void onLeftClick(engine::Node* sender, uint32_t event);
    void onRightClick(engine::Node* sender, uint32_t event);
    void onOptionSelect(engine::Node* dot);
    void setButtonState(engine::Node* dot);
    void scrollViewIndex(int index) override;
    /// The selected dot's index, or -1.
    int getSelectedOptionIndex() const;

    KvListScrollView* getPages() const { return m_pages; }
    PressedButton* dot(int index) const;

private:
    void touchDot(int index);

    KvListScrollView* m_pages = nullptr;
    std::vector<PressedButton*> m_dots;
};
