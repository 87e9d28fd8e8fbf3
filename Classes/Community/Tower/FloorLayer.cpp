/*
 * Simulates an endless climb with five reused floor nodes. A run starts on the current floor; when
 * its hero is gone, the nodes slide down one floor height, then are renumbered and put back, and
 * the hero enters the next floor. Each floor's notice drives the following step, until the current
 * floor is one above the goal. The owner's callbacks should be set before a run starts.
 */
#include "Community/Tower/FloorLayer.h"

#include "Community/CmtHero.h"
#include "Community/Tower/FloorNode.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"

#include <algorithm>

using namespace engine;

bool FloorLayer::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    setContentSize({0, 0});
    for (int i = 0; i < kFloors; ++i) {
        FloorNode* node = FloorNode::create({this, &FloorLayer::noticeFromFloor});
        if (!node) {
            return false;
        }
        node->setAnchorPoint({0.5f, 0.5f});
        // With the first floor current, the nodes get the numbers 0 to 4, so index 1 is the floor
        // to challenge.
        node->setFloorNum(m_current - 1 + i);
        addChild(node);
        m_nodes.emplace_back(node);
    }
    // The hero waits on the floor to challenge from the start, before the server names it.
    resetFloorLayer(m_current);
    return true;
}

void FloorLayer::setOwner(const Owner& floorLeft, const Owner& climbOver) {
    m_floorLeft = floorLeft;
    m_climbOver = climbOver;
}

void FloorLayer::setFloorsPos() {
    std::vector<FloorNode*> sorted;
    for (const Retained<FloorNode>& node : m_nodes) {
        sorted.push_back(node.get());
    }
    // Sorting works on a list of plain pointers, so the order of m_nodes is kept. The lowest
    // number lands at -321, the second at 0 and the next at 321, which keeps the current floor at
    // the layer's origin.
    std::ranges::sort(sorted, {}, &FloorNode::getFloorNum);
    for (size_t j = 0; j < sorted.size(); ++j) {
        sorted[j]->setPosition(0, (static_cast<float>(j) - 1) * FloorNode::kHeight);
    }
}

FloorNode* FloorLayer::currentNode() const {
    for (const Retained<FloorNode>& node : m_nodes) {
        if (node->getFloorNum() == m_current) {
            return node.get();
        }
    }
    return nullptr;
}

void FloorLayer::resetFloorLayer(int floor) {
    m_current = floor;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        m_nodes[i]->setFloorNum(floor - 1 + static_cast<int>(i));
        // The reset leaves each hero transparent at the right edge; the current floor's hero is
        // brought back below, so that step must come after this loop.
        m_nodes[i]->reset();
    }
    setFloorsPos();
    if (FloorNode* node = currentNode(); node && node->getHero()) {
        // The hero waits in the middle of the floor to challenge.
        node->getHero()->setVisible(true);
        node->getHero()->setOpacity(255);
        node->getHero()->setPosition(node->getContentSize().width / 2, 50);
    }
}

// From floor 2 with goal 3 the hero leaves 2, runs through 3 and stops on 4. The floor-left
// callback therefore comes three times, for 2, 3 and the stop on 4, before the end callback.
void FloorLayer::runToFloor(int goal) {
    m_goal = goal;
    if (FloorNode* node = currentNode()) {
        node->setParam(m_speed);
        node->heroRun();
    }
}

void FloorLayer::noticeFromFloor([[maybe_unused]] Node* sender) {
    // The owner is told before m_current is raised, so it still reads the number of the floor just
    // left.
    if (m_floorLeft) {
        m_floorLeft(this);
    }
    runCameraMoveUpAni();
}

void FloorLayer::runCameraMoveUpAni() {
    if (m_current == m_goal + 1) {
        if (m_climbOver) {
            m_climbOver(this);
        }
        return;
    }
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        FloorNode* node = m_nodes[i].get();
        auto* move = MoveBy::create(m_speed, {0, -FloorNode::kHeight});
        // The wait outlasts the moves, so none of them is still changing a position when
        // resetFloorArrQueue rewrites them all.
        auto* wait = DelayTime::create(m_speed / 2);
        // The third node's move ends the step for all of them.
        if (i == 2) {
            node->runAction(Sequence::create({move, wait, CallFunc::create({this, &FloorLayer::resetFloorArrQueue})}));
        } else {
            node->runAction(Sequence::create({move, wait}));
        }
    }
}

// After the slide the next floor's node stands at the origin. Raising the numbers by one and
// restoring the positions shows the same picture with a fresh floor on top, so the jump back is
// not seen.
void FloorLayer::resetFloorArrQueue([[maybe_unused]] Node* sender) {
    m_current += 1;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        m_nodes[i]->setFloorNum(m_current - 1 + static_cast<int>(i));
        m_nodes[i]->reset();
    }
    setFloorsPos();
    playerRun();
}

void FloorLayer::playerRun() {
    if (FloorNode* node = currentNode()) {
        node->setParam(m_speed);
        // The hero stops on the floor above the goal; on lower ones he runs straight through.
        node->heroEnterFloor(m_current == m_goal + 1);
    }
}
