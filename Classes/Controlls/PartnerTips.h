#pragma once

#include "Controlls/KvTips.h"
#include "Network/Protocol/Records.h"

/// The tip of a partner card: the partner's relations, first-level attributes, portrait, name, quality and
/// profession, with the buttons to take the partner along and to sell the card.
class PartnerTips : public KvTips {
public:
    static constexpr unsigned kPartnerHubTag = 106;

    static PartnerTips* create() { return engine::create<PartnerTips>(); }
    PartnerTips();
    ~PartnerTips() override;

    void setContent(const package_item_t& bagItem);
    void setSellCallback(const SellHandler& sell) { m_sell = sell; }

    /// Takes the partner along.
    void Fun1(engine::Node* sender);
    /// Sells the card through the owner.
    void Fun2(engine::Node* sender);
    /// The card was used: the toast, the new partner's box, and the bag again.
    void useCardComplete(engine::Object* note);

    int getPartnerId() const { return m_partnerId; }

private:
    int m_bagKey = 0;
    int m_itemId = 0;
    int m_count = 0;
    int m_partnerId = 0;
    SellHandler m_sell;
};
