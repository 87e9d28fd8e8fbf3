/*
 * Builds the decision trees from the AI_TREE elements and looks them up by id. Each TREE_NODE goes
 * through the reader its nodeType calls for, which fills either the conditions or the policies of
 * the node. One bad node, condition or policy makes readRows return false at once, and the tree
 * being built is dropped with it.
 */
#include "Config/AIConfig.h"

#include "Config/TableRow.h"
#include "Engine/Core/Log.h"

namespace {

constexpr size_t kNodeTypeBytes = 19;

bool readJudge(engine::XmlElement element, AIJudgeTreeNode_t& node) {
    if (!TableRow(element).required("judgeType", node.judgeType).optional("judgeNorm", node.judgeNorm, 0.0f).ok()) {
        return false;
    }
    for (const engine::XmlElement each : childrenNamed(element, "AI_JUDGE")) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements.
        AIJudgeCondition_t& condition = node.conditions.emplace_back();
        const bool ok = TableRow(each)
                            .required("judgeValue", condition.judgeValue)
                            .optional("childId", condition.childId, 0)
                            .optional("nextTreeID", condition.nextTreeID, 0)
                            .ok();
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Leaves judgeType at its default of 0, which is what marks the node as a policy for whoever walks
// the tree.
bool readPolicy(engine::XmlElement element, AIJudgeTreeNode_t& node) {
    for (const engine::XmlElement each : childrenNamed(element, "AI_POLICY")) {
        AIProbabilyState_t& policy = node.policies.emplace_back();
        const bool ok = TableRow(each)
                            .required("policyResult", policy.policyResult)
                            .optional("randStart", policy.randStart, 0.0f)
                            .optional("randEnd", policy.randEnd, 0.0f)
                            .optional("runFrames", policy.runFrames, 20)
                            .ok();
        if (!ok) {
            return false;
        }
    }
    return true;
}

} // namespace

AIConfig::AIConfig()
    : ConfigTable("AIConfig::loadAIFromXML xmlParseDoc AiConfig.xml failded",
                  "AIConfig::loadAIFromXML xmlDocGetRootElement AiConfig.xml failded") {}

// The pointer stays good until clearRows empties the map; adding other trees does not move this
// one.
const AIJudgeTree* AIConfig::getAIFromID(uint16_t id) const {
    const auto found = m_trees.find(id);
    return found == m_trees.end() ? nullptr : &found->second;
}

bool AIConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "AI_TREE")) {
        uint16_t id = 0;
        if (!TableRow(element).required("ID", id).ok()) {
            return false;
        }
        AIJudgeTree tree;
        for (const engine::XmlElement each : childrenNamed(element, "TREE_NODE")) {
            AIJudgeTreeNode_t node;
            std::string kind;
            if (!TableRow(each).required("nodeID", node.nodeID).requiredText("nodeType", kind, kNodeTypeBytes).ok()) {
                return false;
            }
            bool ok = false;
            if (kind == "JUDGE") {
                ok = readJudge(each, node);
            } else if (kind == "POLICY") {
                ok = readPolicy(each, node);
            } else {
                engine::log("load AI config nodeType error!");
            }
            if (!ok) {
                return false;
            }
            // File order matters: a childId of 2 means the second TREE_NODE, whatever its nodeID
            // says.
            tree.push_back(std::move(node));
        }
        // When an id comes twice, the first tree stays and the later one is dropped.
        m_trees.try_emplace(id, std::move(tree));
    }
    return true;
}
