#pragma once

#include "Engine/Scene/Node.h"
#include "Network/Protocol/Records.h"

#include <vector>

/// The rising lines "名称 X 数量" of what the player just gained, on the top overlay.
class GainToast : public engine::Node {
public:
    /// Shows the gains at once; entries of unknown items are left out.
    static void show(const std::vector<package_item_t>& gains);
    /// Shows the gains of the next exchange reply, whatever screen opened it and whether it is still open; a
    /// scene switch before the reply drops the wait.
    static void showNextExchange();

    ~GainToast() override;

private:
    void swapComplete(engine::Object* note);
};
