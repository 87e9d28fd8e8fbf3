#pragma once

#include "Controlls/ThirdLayer.h"
#include "Engine/Core/Retained.h"

#include <vector>

class TaskState;

/// The popup of a town NPC the hero talks to: portrait, name and greeting, a row per task marker of the NPC and rows
/// for its shop and secret shop.
class NpcDialog : public ThirdLayer {
public:
    static constexpr float kRowX = 250;
    static constexpr float kFirstRowY = 266;
    static constexpr float kRowStep = 60;
    static constexpr int32_t kShopRowTag = -2;
    static constexpr int32_t kSecretShopRowTag = -3;

    static NpcDialog* createWithTasks(int npcId, const std::vector<engine::Retained<TaskState>>& markers);

    bool initWithTasks(int npcId, const std::vector<engine::Retained<TaskState>>& markers);

    void showTask(engine::Node* row);
    void showShop(engine::Node* row);
    void showSecretShop(engine::Node* row);
    void close(engine::Node* sender);

private:
    engine::Node* addRow(float y, const char* caption, int32_t tag, void (NpcDialog::*handler)(engine::Node*));

    int m_npcId = 0;
    engine::Node* m_backdrop = nullptr;
};
