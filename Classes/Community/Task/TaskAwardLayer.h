#pragma once

#include "Controlls/ThirdLayer.h"

#include <array>
#include <vector>

class KvButton;

/// The task dialog: the NPC's line for where the task stands, its reward items and one action: accept, hand in or
/// find the way.
class TaskAwardLayer : public ThirdLayer {
public:
    static constexpr int32_t kCountTag = 100;
    static constexpr int kAcceptEffect = 20;

    static TaskAwardLayer* createWithTask(int npcId, int taskId);
    ~TaskAwardLayer() override;

    bool initWithTask(int npcId, int taskId);

    void onCallFunction(engine::Node* sender);
    void onShowTips(engine::Node* button);
    void close(engine::Node* sender);
    void onAcceptTaskComplete(engine::Object* note);

    /// The exchange whose gains the dialog shows: slot 0 when set, else the slot of the hero's profession; 0 for none.
    static int rewardExchange(const std::array<int, 4>& swapIds, int profession);

private:
    int m_npcId = 0;
    int m_taskId = 0;
    KvButton* m_action = nullptr;
};
