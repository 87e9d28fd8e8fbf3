#pragma once

#include "Controlls/GrayLayer.h"

/// The holder of the settings dialog among the town's screens: it takes every touch below the dialog's buttons.
class SettingsLayer : public GrayLayer {
public:
    static constexpr int kPriority = -20;

    static SettingsLayer* create() { return engine::create<SettingsLayer>(); }
    /// No dimmer: the dialog stands over the town as it is.
    bool init();
};
