#pragma once

#include "Config/ConfigTable.h"

#include <cstdint>
#include <map>
#include <vector>

/// One branch of a judge node: where a true or false judgement leads.
struct AIJudgeCondition_t {
    bool judgeValue = false;
    /// A node's place in its tree, from 1.
    int childId = 0;
    int nextTreeID = 0;
};

/// One possible action of a policy node, chosen when the roll falls between its bounds.
struct AIProbabilyState_t {
    int policyResult = 0;
    float randStart = 0;
    float randEnd = 0;
    int runFrames = 20;
};

/// A judge node has a judge type; a node of type 0 is a policy, a leaf of the walk.
struct AIJudgeTreeNode_t {
    int nodeID = 0;
    int judgeType = 0;
    float judgeNorm = 0;
    std::vector<AIJudgeCondition_t> conditions;
    std::vector<AIProbabilyState_t> policies;
};

using AIJudgeTree = std::vector<AIJudgeTreeNode_t>;

/// The decision trees of the monsters and partners, by tree id.
class AIConfig : public ConfigTable {
public:
    AIConfig();

    const AIJudgeTree* getAIFromID(uint16_t id) const;
    bool checkAIConfigRight() const { return true; }
    void unloadAIConfig() { unload(); }

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_trees.clear(); }
    // The trees are only ever shipped plain.
    bool readsCipher() const override { return false; }

    std::map<uint16_t, AIJudgeTree> m_trees;
};
