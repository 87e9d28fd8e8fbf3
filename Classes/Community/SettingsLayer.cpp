/*
 * Centres the settings dialog on a touch layer of screen priority; without a dialog the layer's
 * creation fails too.
 */
#include "Community/SettingsLayer.h"

#include "Community/KvSettings.h"
#include "Global.h"

bool SettingsLayer::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    setPrority(kPriority);
    KvSettings* dialog = KvSettings::create();
    if (!dialog) {
        return false;
    }
    dialog->setPosition(Global::_ui_middle);
    addChild(dialog);
    return true;
}
