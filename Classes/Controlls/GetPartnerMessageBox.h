#pragma once

#include "Controlls/BaseMessageBox.h"

/// The card shown when a new partner joins: portrait, name in its quality colour and talent, with a way to the
/// partner hub.
class GetPartnerMessageBox : public BaseMessageBox {
public:
    static constexpr unsigned kPartnerHubTag = 106;

    /// An unknown partner shows the card without name and talent.
    static GetPartnerMessageBox* create(int partnerId);

    void onClose(engine::Node* sender);
    /// Opens the partner hub as a new root on its "我的伙伴" tab, then closes.
    void onPartner(engine::Node* sender);
};
