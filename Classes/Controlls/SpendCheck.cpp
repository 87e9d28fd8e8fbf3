/*
 * Compares the gold held with a price, routes a spend through a reminder box, and prices waiting
 * time.
 */
#include "Controlls/SpendCheck.h"

#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/RemindMessageBox.h"
#include "Player/UserData.h"

namespace {

constexpr int kSecondsAMinute = 60;

} // namespace

bool SpendCheck::requireGold(uint32_t price, const char* shortfall) {
    if (UserData::sharedInstance()->getGold() >= price) {
        return true;
    }
    GoldGuideMessageBox::showGetGuideLayer(shortfall);
    return false;
}

void SpendCheck::confirmGoldSpend(int reminderKind, const std::string& question,
                                  const engine::Callback<engine::Node*>& confirm) {
    if (RemindMessageBox* box = RemindMessageBox::create(reminderKind, question.c_str(), confirm, {})) {
        box->showMessageBox();
    }
}

uint32_t SpendCheck::coolDownPrice(int seconds) {
    // Adding 59 before the division rounds up: 60 seconds cost 1, and 61 give 120 / 60 = 2. Zero
    // or negative time is free.
    return seconds > 0 ? static_cast<uint32_t>((seconds + kSecondsAMinute - 1) / kSecondsAMinute) : 0;
}
