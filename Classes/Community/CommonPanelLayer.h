#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/TouchPriorities.h"

class CommonPanel;

/// The town's activity chooser: a small popup of activity icons under its button, which closes on any touch and
/// opens the activity of a tapped icon.
class CommonPanelLayer : public GrayLayer {
public:
    static constexpr int kPriority = priority::kScreen;
    static constexpr float kOpenTime = 0.3f;
    static constexpr float kClosedScale = 0.1f;

    static CommonPanelLayer* create() { return engine::create<CommonPanelLayer>(); }
    /// No dimmer: the chooser stands over the town as it is.
    bool init();

    /// Adds the chooser to `parent`, its panel growing to full size when `animate`.
    void showPanel(engine::Node* parent, bool animate);
    void onShowSubViewByTag(engine::Node* icon);
    bool ccTouchBegan(engine::Touch* touch) override;

    CommonPanel* getPanel() const { return m_panel; }

private:
    CommonPanel* m_panel = nullptr;
};
