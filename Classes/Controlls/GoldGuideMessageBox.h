#pragma once

#include "Controlls/BaseMessageBox.h"

/// Tells the player that the gold is not enough, and leads to the recharge screen.
class GoldGuideMessageBox : public BaseMessageBox {
public:
    static constexpr unsigned kRechargeTag = 112;

    static GoldGuideMessageBox* create(const char* text);
    /// Opens the box on the top overlay.
    static void showGetGuideLayer(const char* text);

    /// Opens the recharge screen over the current one; the box then closes.
    void onOK(engine::Node* sender);
};
