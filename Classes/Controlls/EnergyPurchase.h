#pragma once

#include "Engine/Core/Callback.h"

#include <cstdint>

namespace engine {
class Node;
}

/// The day's energy purchase that every add-energy button offers: 25 energy for gold, the n-th purchase of a day
/// for n x 20. A screen first asks the server how many were bought today, then offers the next at its price.
///
/// The screen keeps one as a member and forwards its add-energy button, the count's notification and the offer's OK.
class EnergyPurchase {
public:
    /// Where the screens differ.
    struct Rules {
        /// The recharge offer answers the player's question as the confirm box does; otherwise it stays open.
        bool rechargeAnswers = false;
        /// Short gold gets the recharge offer; without the check the confirm box shows and the server refuses.
        bool checksGold = true;
    };

    /// The daily event that counts today's purchases.
    static constexpr uint32_t kEvent = 3004;
    static constexpr int kGoldPerStep = 20;
    static constexpr int kEnergy = 25;
    /// The price line's tag in the add-energy button's parent.
    static constexpr int32_t kPriceLineTag = 110;

    enum class Offer { None, Recharge, Confirm };

    EnergyPurchase() = default;
    explicit EnergyPurchase(Rules rules) : m_rules(rules) {}

    /// The price of the next purchase after `boughtToday` purchases.
    static int priceAfter(int boughtToday) { return (boughtToday + 1) * kGoldPerStep; }

    /// Asks for today's count; when the player asked, the answer opens an offer.
    void ask(bool playerAsked);
    /// Today's count has come: the next purchase follows it, and the answer says which box the player gets.
    Offer countArrived(int todaysPurchases, uint32_t gold);
    /// Sends the purchase at the price shown and moves on to the next one.
    void buy();

    int purchase() const { return m_purchase; }
    int price() const { return m_purchase * kGoldPerStep; }
    bool asked() const { return m_asked; }

    /// Opens the box for the offer on the top overlay and answers it; OK and Cancel of the confirm box call `ok` and
    /// `cancel`.
    engine::Node* showOffer(Offer offer, const engine::Callback<engine::Node*>& ok,
                            const engine::Callback<engine::Node*>& cancel = {}) const;
    /// Replaces the line "消耗 N 黄金购买 25 点体力." of the n-th purchase to the right of the button, in its parent.
    static void showPriceLine(engine::Node* button, int purchase);

private:
    Rules m_rules;
    bool m_asked = false;
    int m_purchase = 0;
};
