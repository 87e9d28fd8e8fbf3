#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {
class Action;
class Sprite;
} // namespace engine

/// The network-wait spinner: a turning mark that swallows every touch while a request is on its way, except those of
/// a message box that lies over it.
class KvWaitForConnectLayer : public engine::Layer {
public:
    /// Below the two overlays, above everything else.
    static constexpr int32_t kTouchPriority = -150;

    static KvWaitForConnectLayer* WaitLayerInit();
    bool initwith();
    ~KvWaitForConnectLayer() override;

    /// Starts the mark turning again, with the same action each time it is shown.
    void runLoading();

    bool ccTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

private:
    /// Whether a message box lies over the spinner in the same overlay.
    bool underQuestion() const;

    engine::Retained<engine::Action> m_turning;
    engine::Sprite* m_spinner = nullptr;
};
