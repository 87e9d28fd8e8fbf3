#pragma once

#include "Controlls/BaseMessageBox.h"

/// The arena's result box: won or lost, the silver and power earned, and one button back to the town.
class ArenaResultLayer : public BaseMessageBox {
public:
    static ArenaResultLayer* create(bool won, int silver, int power, const Handler& done);
    bool init(bool won, int silver, int power, const Handler& done);

    void onSure(engine::Node* sender);

private:
    Handler m_done;
};
