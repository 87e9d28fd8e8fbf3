#pragma once

#include "Controlls/KvScrollDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <map>

class KvListScrollView;
struct SwapItem_t;

/// The skill-book exchange of the scripture pavilion: the six essences that its floors give, as many as the player
/// holds, and 28 offers on seven pages, each trading essences for a partner skill book.
class PnlExchangeSkillLayer : public Panel<PnlExchangeSkillLayer, TouchLayer>, public KvScrollDelegate {
public:
    static constexpr const char* kFile = "PnlSkillMissionResource/PnlExchangeSkillLayer.ccbi";
    static constexpr int kEssences = 6;
    static constexpr uint32_t kFirstEssence = 100003;
    static constexpr int kOffers = 28;
    static constexpr int kOffersPerPage = 4;
    static constexpr int kPages = kOffers / kOffersPerPage;
    static constexpr int kFirstSwap = 1001;
    static constexpr int32_t kListTag = 101;
    static constexpr int32_t kFirstPageTag = 1000;
    static constexpr int32_t kFirstOfferTag = 2000;
    static constexpr int32_t kFirstButtonTag = 3000;
    static constexpr int32_t kFirstCostTag = 4000;
    static constexpr int32_t kBookFrameTag = 5000;

    PnlExchangeSkillLayer();
    TouchLayer* loadLayer() override;

    void scrollViewIndex(int page) override { m_page = page; }
    void scrollToEnd() override {}
    void onSwapSkill(engine::Node* button);

    /// Whether the stock holds every input of the exchange; an input missing from the stock fails.
    static bool isEnoughSutff(const SwapItem_t& swap, const std::map<uint32_t, item_unit_t>& stock);

private:
    void createSkill();
    engine::Node* createSkillFrameNode(int offer);
    void getItem(engine::Object* reply);
    void swapComplete();
    void setLblValue();
    void setSkillFremeState();
    engine::Node* offerNode(int offer) const;
    void forgetSwap();

    PartList<engine::LabelTTF, kEssences> m_counts{
        this, {"LblGold", "LblWood", "LblWater", "LblFire", "LblSoil", "LblVigour"}};
    PartList<engine::Sprite, kEssences> m_essences{
        this, {"spriteGold", "spriteWood", "spriteWater", "spriteFire", "spriteSoil", "spriteVigour"}};
    Part<engine::Node> m_bg{this, "nodeBg"};

    std::map<uint32_t, item_unit_t> m_stock;
    engine::Weak<KvListScrollView> m_list;
    engine::Weak<engine::Node> m_container;
    int m_page = 0;
    /// The exchange of the request on its way; 0 when none was sent.
    int m_swapId = 0;
    int m_lit = -1;
};

using PnlExchangeSkillLayerLoader = PanelLoader<PnlExchangeSkillLayer>;
