#pragma once

#include "Engine/Scene/Layer.h"

/// The base of most screens: a modal layer that claims and swallows every touch at its own priority, builds itself
/// in `loadLayer`, and closes through the town's back-navigation stack when it is one of the town's panels.
class TouchLayer : public engine::Layer {
public:
    bool init() { return Layer::init(); }

    /// Switches touches on at `priority`; a layer already on stage moves to it at once.
    virtual void setPrority(int priority);
    virtual int getPrority() const { return m_prority; }
    /// Builds the screen once its scene file has been read; the base does nothing.
    virtual TouchLayer* loadLayer() { return this; }

    /// Hands a panel of the town back to the town's stack, any other screen to its parent; then the tutorial's
    /// arrow hint, which may point into this screen, is reset.
    void removeFromParent() override;

    bool ccTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    /// The town hub's panel container and the routine that pops its stack down to a closed panel. The hub sets
    /// them when it is built; a container that is gone means there is no town.
    static void setTownPanels(engine::Node* container, const engine::Callback<engine::Node*>& removeSubLayer);
    /// What clears the tutorial's arrow hint; the tutorial overlay sets it.
    static void setTutorialReset(const engine::Callback<>& reset);

private:
    int m_prority = 0;
};
