/*
 * Limits where children draw by bracketing their visit with paired calls on the draw list, either
 * a stencil mask or a scissor rectangle. The stencil is held apart from the children, so its
 * enter, exit and visit are passed on by hand.
 */
#include "Engine/Scene/ClippingNode.h"

#include "Engine/Render/DrawList.h"

namespace engine {

ClippingNode::~ClippingNode() = default;

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil must exit before the assignment, which may drop the last reference to it.
    if (m_stencil && isRunning()) {
        m_stencil->onExit();
    }
    m_stencil = stencil;
    if (m_stencil && isRunning()) {
        m_stencil->onEnter();
    }
}

Node* ClippingNode::getStencil() const {
    return m_stencil;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // The stencil may run actions of its own, such as a moving spotlight.
    if (m_stencil && !m_stencil->isRunning()) {
        m_stencil->onEnter();
    }
}

void ClippingNode::onExit() {
    if (m_stencil && m_stencil->isRunning()) {
        m_stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::visitChildren(DrawList& list, const Transform& toWorld, bool dirty) {
    if (!m_stencil) {
        Node::visitChildren(list, toWorld, dirty);
        return;
    }
    // What the stencil draws between begin and end becomes the mask; the children then draw under
    // it until the pop.
    list.beginStencilMask(m_alphaThreshold);
    m_stencil->visit(list, toWorld, dirty);
    list.endStencilMask(m_inverted);
    Node::visitChildren(list, toWorld, dirty);
    list.popStencil();
}

void ScissorNode::visitChildren(DrawList& list, const Transform& toWorld, bool dirty) {
    if (!m_enabled) {
        Node::visitChildren(list, toWorld, dirty);
        return;
    }
    // The rectangle starts at this node's origin and is converted to world space.
    list.pushScissor(toWorld.apply(Rect{Point{}, getContentSize()}));
    Node::visitChildren(list, toWorld, dirty);
    list.popScissor();
}

} // namespace engine
