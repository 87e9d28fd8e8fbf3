#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/TouchPriorities.h"

/// The holder of the settings dialog among the town's screens: it takes every touch below the dialog's buttons.
class SettingsLayer : public GrayLayer {
public:
    static constexpr int kPriority = priority::kScreen;

    static SettingsLayer* create() { return engine::create<SettingsLayer>(); }
    /// No dimmer: the dialog stands over the town as it is.
    bool init();
};
