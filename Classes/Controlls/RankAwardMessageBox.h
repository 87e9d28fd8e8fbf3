#pragma once

#include "Controlls/BaseMessageBox.h"

/// The arena rank reward: the silver and inner force of the player's rank, claimed with one button.
class RankAwardMessageBox : public BaseMessageBox {
public:
    static RankAwardMessageBox* create(int silver, int innerForce, const Handler& claim);

    /// Closes without claiming.
    void onClose(engine::Node* sender);
};
