#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// Draws its children only where its stencil node draws (or only where it does not, when inverted). The stencil is
/// placed in this node's space and is not drawn itself.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return engine::create<ClippingNode>(stencil); }
    bool init(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const;
    /// Pixels of the stencil at or below this alpha do not count; 1 counts every pixel it draws.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    void onEnter() override;
    void onExit() override;

protected:
    void visitChildren(DrawList& list, const Transform& toWorld, bool dirty) override;

private:
    Retained<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

/// Draws its children only inside its own rectangle.
class ScissorNode : public Node {
public:
    static ScissorNode* create(Size size) { return engine::create<ScissorNode>(size); }
    bool init(Size size) {
        setContentSize(size);
        return true;
    }
    /// Off, it draws its children whole.
    void setClippingEnabled(bool enabled) { m_enabled = enabled; }
    bool isClippingEnabled() const { return m_enabled; }

protected:
    void visitChildren(DrawList& list, const Transform& toWorld, bool dirty) override;

private:
    bool m_enabled = true;
};

} // namespace engine
