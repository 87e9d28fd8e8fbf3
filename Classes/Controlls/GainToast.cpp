/*
 * Turns gained items into lines for the top overlay, either at once or when the next exchange
 * reply arrives. For the wait, an invisible node on the overlay observes the notification, shows
 * the gains and removes itself.
 */
#include "Controlls/GainToast.h"

#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Notifications.h"

void GainToast::show(const std::vector<package_item_t>& gains) {
    engine::Array* lines = engine::Array::create();
    for (const package_item_t& gain : gains) {
        if (const item* known = GameData::getItem(gain.item_id)) {
            lines->add(engine::String::create(engine::format("%s X %u", known->item_name.c_str(), gain.count)));
        }
    }
    KvTopLayer::getInstance()->ShowTip(lines);
}

void GainToast::showNextExchange() {
    auto* waiting = engine::make<GainToast>();
    engine::NotificationCenter::sharedInstance()->addObserver(note::SWAPCOMPLETE_NOTE,
                                                              {waiting, &GainToast::swapComplete});
    KvTopLayer::getInstance()->addChild(waiting);
}

GainToast::~GainToast() {
    // Also covers a node destroyed before any reply, which must not stay registered.
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
}

void GainToast::swapComplete(engine::Object* note) {
    // Removing the node from its parent may drop the last reference, so this one keeps it alive
    // until the method returns.
    const engine::Retained<GainToast> self = this;
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
    if (auto* reply = dynamic_cast<NotificeObject*>(note)) {
        // Two kinds of reply carry gains, under different field names; anything else shows nothing
        // but still ends the wait.
        if (const auto* used = reply->message<cli_user_use_item_out>()) {
            show(used->results);
        } else if (const auto* swapped = reply->message<cli_user_swap_out>()) {
            show(swapped->gains);
        }
    }
    removeFromParentAndCleanup(true);
}
