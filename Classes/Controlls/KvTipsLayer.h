#pragma once

#include "Controlls/GrayLayer.h"

class KvTips;

/// The holder in which item tips are shown: it centres one card, or stands two side by side with their tops
/// aligned for comparison, and closes at any touch.
class KvTipsLayer : public GrayLayer {
public:
    static constexpr int kTouchPriority = -128;
    /// Where `KvTips::showItemTip` puts its holder.
    static constexpr int kItemTipPriority = -129;
    static constexpr float kGap = 10;

    static KvTipsLayer* create() { return engine::create<KvTipsLayer>(); }
    /// The plain layer, without the dimmer of the grey base.
    bool init();
    ~KvTipsLayer() override;

    /// Adds each card that is given.
    void setTips(KvTips* first, KvTips* second);
    KvTips* getFirst() const;
    KvTips* getSecond() const;

    void onEnter() override;
    /// Any touch closes the holder.
    bool ccTouchBegan(engine::Touch* touch) override;

private:
    engine::Retained<KvTips> m_first;
    engine::Retained<KvTips> m_second;
};
