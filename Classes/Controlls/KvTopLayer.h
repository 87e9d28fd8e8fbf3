#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Layer.h"

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class KvWaitForConnectLayer;

/// The top-most layer of every scene: toasts, popups that must cover everything, and the network-wait spinner.
///
/// One overlay lives for the whole run; the scene flow moves it into each new scene, above the tutorial overlay.
class KvTopLayer : public engine::Layer {
public:
    static constexpr int32_t kTouchPriority = -200;
    static constexpr int32_t kWaitingTag = 888;
    /// Under the overlay's own boxes and toasts, so that a question already asked stays in sight and can be answered
    /// while a request is on its way; above every screen of the scene all the same.
    static constexpr int32_t kWaitingZ = -1;
    static constexpr int32_t kTipTextTag = 1;

    static KvTopLayer* getInstance();
    bool init();
    ~KvTopLayer() override;

    /// Shows the spinner unless it is already shown; it blocks every touch of the screens below, and leaves to a
    /// message box on the overlay the touches it would claim.
    void ShowWaiting();
    /// Removes the spinner however often it was shown.
    void RemoveWaiting();

    /// A boxed toast that rises, lingers and fades: 2 s in all.
    void ShowTip(const char* text);
    /// Green lines without a box, the first lowest, up to the first element that is no text.
    void ShowTip(engine::Array* lines);
    /// Lines in a box by item id, each in its item's quality colour when `qualityColours`, else in `colour`.
    void ShowTip(engine::Dictionary* lines, bool qualityColours, engine::Color colour);

    bool ccTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

private:
    engine::Retained<KvWaitForConnectLayer> m_waiting;
};
