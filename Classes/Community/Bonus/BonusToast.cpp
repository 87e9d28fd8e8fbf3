/*
 * Turns an exchange record into a toast: each gain with a positive count and a known item becomes
 * one line, its amount shortened by UserData::getShortNum. An exchange whose gains are all skipped
 * shows nothing, so no empty toast appears.
 */
#include "Community/Bonus/BonusToast.h"

#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Player/UserData.h"

namespace BonusToast {

void showGains(int exchangeId) {
    const SwapItem_t* exchange = GameData::getSwapItem(exchangeId);
    if (!exchange) {
        return;
    }
    engine::Array* lines = engine::Array::create();
    for (const ItemUnit_t& gain : exchange->itemOut) {
        const item* row = GameData::getItem(static_cast<uint32_t>(gain.itemId));
        if (row && gain.count > 0) {
            lines->add(engine::String::create(engine::format(
                "%s X %s", row->item_name.c_str(), UserData::getShortNum(static_cast<unsigned>(gain.count)).c_str())));
        }
    }
    if (!lines->empty()) {
        KvTopLayer::getInstance()->ShowTip(lines);
    }
}

} // namespace BonusToast
