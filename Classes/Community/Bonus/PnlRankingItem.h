#pragma once

#include "Community/Bonus/BonusFrameDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <array>
#include <cstdint>
#include <string>

/// The top ten of the level or the power ranking, the rewards of its three tiers (rank 1, ranks 2 to 4, ranks 5
/// to 10), the player's own rank and the get button of his tier's reward.
class PnlRankingItem : public Panel<PnlRankingItem, TouchLayer> {
public:
    static constexpr const char* kFile = "BonusNew/RankingItem.ccbi";
    enum kRankingItemType { kLevelRanking = 0, kPowerRanking = 1 };
    static constexpr int kRows = 10;
    static constexpr int kSlots = 6;
    static constexpr const char* kTakenTip = "此奖励已领取！";

    PnlRankingItem();

    /// The reward tier of a rank: 1, 2 or 3 in the top ten, else 0.
    static int tierOf(int rank);
    /// The exchange of a ranking's tier.
    static int exchangeOf(int kind, int tier);

    void setContent(int kind, const std::array<std::string, kRows>& names, const std::array<int, kRows>& values,
                    int ownRank, bool taken, int priority);
    void setListener(BonusFrameDelegate* listener) { m_listener = listener; }

    void onGet(engine::Node* sender);
    void onItem(engine::Node* slot);
    static constexpr Tap<PnlRankingItem> kTaps[] = {{"onGet", &PnlRankingItem::onGet},
                                                    {"onItem", &PnlRankingItem::onItem}};

private:
    struct Reward {
        uint32_t itemId = 0;
        uint32_t count = 0;
    };

    TouchLayer* loadLayer() override;
    void createItemButton(size_t slot, Reward reward, int priority);
    void markTaken(int priority);
    void onBonusGetTip(engine::Node* sender, uint32_t event);
    void getBonusSucc(engine::Object* payload);

    Part<engine::LabelTTF> m_valueCaption{this, "LblType0"};
    Part<engine::LabelTTF> m_ownRank{this, "LblRank"};
    PartList<engine::Button, kSlots> m_slots{this,
                                             {"BtnItem0", "BtnItem1", "BtnItem2", "BtnItem3", "BtnItem4", "BtnItem5"}};
    Part<engine::Button> m_get{this, "BtnGet"};

    // What each slot shows, kept beside it rather than packed into its tag.
    std::array<Reward, kSlots> m_rewards{};
    int m_kind = kLevelRanking;
    int m_tier = 0;
    BonusFrameDelegate* m_listener = nullptr;
};

using PnlRankingItemLoader = PanelLoader<PnlRankingItem>;
