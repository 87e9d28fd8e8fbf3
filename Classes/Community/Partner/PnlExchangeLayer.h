#pragma once

#include "Controlls/KvGroup.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <array>
#include <cstdint>
#include <vector>
struct PartnerConf_t;

/// The partner card exchange: a strip of the nineteen partners whose cards can be had for pieces; the selected one
/// lists the pieces its exchange takes with the player's count of each, and the exchange turns a full set into the
/// partner's card, which is used at once so that the partner joins.
class PnlExchangeLayer : public Panel<PnlExchangeLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/ExchangeLayer.ccbi";
    static constexpr int32_t kStripArea = 250;
    static constexpr int32_t kRequiredHolder = 500;
    /// The places of the required pieces carry 100 + their index.
    static constexpr int32_t kFirstRequiredPlace = 100;
    static constexpr int32_t kCountLabelTag = 750;
    static constexpr float kCardStep = 140;

    /// One piece that the selected exchange takes, and how many of it the player has.
    struct Requirement {
        engine::Weak<KvSelectButton> button;
        engine::Weak<engine::LabelTTF> count;
        uint32_t itemId = 0;
        uint32_t quality = 0;
        uint32_t have = 0;
        uint32_t need = 0;
    };

    PnlExchangeLayer();
    TouchLayer* loadLayer() override;

    void onTitleClick(engine::Node* cardButton);
    void onInfo(engine::Node* sender);
    void onExchange(engine::Node* sender);
    static constexpr Tap<PnlExchangeLayer> kTaps[] = {{"onInfo", &PnlExchangeLayer::onInfo},
                                                      {"onExchange", &PnlExchangeLayer::onExchange}};

    /// The count text and its colour: white when none is had, red when some but too few, green when enough.
    static engine::Color countColour(uint32_t have, uint32_t need);
    /// Whether the pieces are enough: with the all-purpose cards each quality's shortfall is covered by that
    /// quality's cards, without them no piece falls short.
    static bool isEnoughCard(const std::vector<Requirement>& required, const std::array<uint32_t, 6>& allPurpose,
                             bool useAllPurpose);

    /// Writes a piece's count as the all-purpose cards left make it up: the whole need in green when they cover
    /// the shortfall, which they then lose; else what is had with all that is left, in red (white with none had),
    /// and none are left.
    static void calculate(engine::LabelTTF& label, uint32_t have, uint32_t need, uint32_t& allPurposeLeft);

private:
    void getAllPurposeCardCountSucc();
    void getCardCountSucc(engine::Object* payload);
    void swapPartnerCardSucc(engine::Object* payload);
    void createCardFace(KvSelectButton* button, const PartnerConf_t* partner, uint32_t have, uint32_t need);
    void setTicket(bool useAllPurpose);
    void setButtonGrayBg(engine::Button& button, bool enabled, const char* onImage, const char* offImage);
    const PartnerConf_t* selectedPartner() const;

    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::Button> m_info{this, "BtnInfo"};
    Part<engine::Button> m_exchange{this, "BtnExchange"};

    engine::Retained<KvGroup> m_cards;
    std::vector<uint32_t> m_cardIds;
    std::vector<Requirement> m_required;
    /// The all-purpose cards by quality; no screen uses them yet, so they stay 0.
    std::array<uint32_t, 6> m_allPurpose{};
};

using PnlExchangeLayerLoader = PanelLoader<PnlExchangeLayer>;
