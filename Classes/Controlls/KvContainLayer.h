#pragma once

#include "Engine/Scene/Layer.h"

#include <vector>

/// The content of a list's scroll view. It swallows touches that land on content scrolled out of sight, so that
/// nothing behind the list takes them.
class KvContainLayer : public engine::LayerColor {
public:
    static KvContainLayer* create(int priority);
    ~KvContainLayer() override;

    /// Lists a node for `showAllChild`; it is not added.
    void addContain(engine::Node* node);
    /// Stacks the listed nodes upwards from the origin, in place of every child, and takes their size.
    void showAllChild();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;

private:
    std::vector<engine::Retained<engine::Node>> m_contents;
    float m_stackedHeight = 0;
};

/// The same container on a fully clear layer. Touches already arrive in window points, so it needs no other
/// conversion; nothing makes one.
class KvListContainLayer : public KvContainLayer {
public:
    static KvListContainLayer* create(int priority);
};
