#pragma once

#include "Community/MenuTags.h"
#include "Engine/Core/Callback.h"
#include "Engine/Scene/Scale9Sprite.h"

#include <vector>

class KvButton;

/// The framed panel of activity icons in the town's activity chooser; a tapped icon goes to the chooser. The bounty
/// tasks and the jar lottery carry a count badge.
class CommonPanel : public engine::Scale9Sprite {
public:
    static constexpr int kIconPriority = -21;
    static constexpr int kIconsPerRow = 4;
    static constexpr int32_t kBadgeTag = 101;
    static constexpr int kMostBountiesShown = 4;
    static constexpr unsigned kMostHammersShown = 9;

    static CommonPanel* create() { return engine::create<CommonPanel>(); }
    bool init();

    void addIconBtn(const char* image, kUIMenuTag tag);
    /// The icon of a menu tag, or null.
    KvButton* getIconBtn(kUIMenuTag tag) const;
    void onShowSubViewByTag(engine::Node* icon);
    /// Who hears a tapped icon.
    void setTarget(const engine::Callback<engine::Node*>& target) { m_target = target; }
    const std::vector<KvButton*>& icons() const { return m_icons; }

    /// The bounty tasks still open today as the badge counts them: the day's claims, at most four, less the tasks
    /// already taken on.
    static int openBounties();

private:
    void addLeftCount(KvButton* button);

    std::vector<KvButton*> m_icons;
    engine::Callback<engine::Node*> m_target;
};
