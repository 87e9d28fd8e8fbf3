#pragma once

#include "Controlls/ArenaWayIn.h"
#include "Controlls/Panel.h"
#include "Controlls/WalletLabels.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"

#include <cstdint>
#include <span>

/// The arena: the hero, the six ranked rows the server sends (every row but the player's own can be challenged), the
/// challenges left today, the prize of the player's rank, and a count-down between challenges that gold clears; with
/// ways to the top list, the battle reports and the worship of the top three.
class PnlSportsLayer : public Panel<PnlSportsLayer, TouchLayer>, public ArenaWayIn {
public:
    static constexpr const char* kFile = "PnlSportsResource/PnlSportsLayer.ccbi";
    static constexpr int kFreeChallenges = 10;
    /// The VIP function that adds paid challenges, of 5 gold each.
    static constexpr int kPaidChallengesFunction = 8;
    static constexpr uint32_t kPaidChallengeGold = 5;
    static constexpr int kTopVipLevel = 12;
    static constexpr uint32_t kCoolDownKind = 1011;
    /// The rows' touch priority, below the panel's.
    static constexpr int kRowPriority = -21;

    PnlSportsLayer();
    ~PnlSportsLayer() override;

    /// The gold that clears a cool-down: its whole minutes, rounded up.
    static uint32_t clearingPrice(int seconds);
    /// The count-down's text; empty above a day less a second, where the text is left as it was.
    static std::string coolDownText(int seconds);

    /// The worship dialog at once; the info reply then opens no prize box over it (the award button still shows).
    void openWorshipAtOnce() override {
        m_showPrizeOnArrival = false;
        onWorship(nullptr);
    }

    void onClose(engine::Node* sender);
    void onRank(engine::Node* sender);
    void onReport(engine::Node* sender);
    void onWorship(engine::Node* sender);
    void onAward(engine::Node* sender);
    void onCleanCD(engine::Node* sender);
    static constexpr Tap<PnlSportsLayer> kTaps[] = {
        {"onClose", &PnlSportsLayer::onClose},   {"onRank", &PnlSportsLayer::onRank},
        {"onReport", &PnlSportsLayer::onReport}, {"onWorship", &PnlSportsLayer::onWorship},
        {"onAward", &PnlSportsLayer::onAward},   {"onCleanCD", &PnlSportsLayer::onCleanCD}};

private:
    TouchLayer* loadLayer() override;
    void onGetAnenaComplete(engine::Object* reply);
    void onGetPrizeComplete();
    void onArenaCDComplete();
    void onStartArenaFightComplete(engine::Object* reply);
    /// The money labels at once, in white.
    void updateValue() { m_wallet->show(); }
    /// Changed money labels blink first.
    void refresh() { m_wallet->refresh(); }
    void updateTime(float dt);
    void createRankInfo(std::span<const user_arena_rank_info_t> rows);
    engine::Node* rankInfoCell(const user_arena_rank_info_t& row);
    void onFight(engine::Node* row);
    void sureFight(engine::Node* sender);
    void onGotoVip(engine::Node* sender);
    void onGetAward(engine::Node* sender);
    void onConfirmCancelCoolDown(engine::Node* sender);
    void onConfirmCancelCoolDownCancel([[maybe_unused]] engine::Node* sender) {}
    int paidChallenges() const;

    Part<engine::LabelTTF> m_level{this, "lblLv"};
    Part<engine::LabelTTF> m_name{this, "lblName"};
    Part<engine::LabelTTF> m_prizeSilver{this, "lblAwardyxb"};
    Part<engine::LabelTTF> m_prizePower{this, "lblAwardPower"};
    Part<engine::LabelTTF> m_total{this, "lblTotal"};
    Part<engine::LabelTTF> m_free{this, "lblFreeTimes"};
    Part<engine::LabelTTF> m_time{this, "lblTime"};
    Part<engine::LabelTTF> m_gold{this, "lblGold"};
    Part<engine::LabelTTF> m_silver{this, "lblYXB"};
    Part<engine::LabelTTF> m_power{this, "lblPower"};
    Part<engine::Sprite> m_rankMark{this, "sprRank"};
    Part<engine::Node> m_background{this, "bgNode"};
    Part<engine::Node> m_menu{this, "menuNode"};
    Part<engine::Button> m_worship{this, "btnWorship"};
    Part<engine::Button> m_ranking{this, "btnRank"};
    Part<engine::Button> m_report{this, "btnReport"};
    Part<engine::Button> m_award{this, "btnAward"};
    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Button> m_cleanCoolDown{this, "btnCleanCD"};
    Part<engine::Node> m_heroPicture{this, "heroPic"};
    Part<engine::Node> m_rows{this, "rankNode"};
    Part<engine::Node> m_coolDownNode{this, "cdNode"};
    engine::Retained<WalletLabels> m_wallet = engine::make<WalletLabels>();

    int m_coolDown = 0;
    uint32_t m_ownRank = 0;
    int m_challengesLeft = 0;
    uint32_t m_prizeRank = 0;
    uint32_t m_opponent = 0;
    bool m_showPrizeOnArrival = true;
};

using PnlSportsLayerLoader = PanelLoader<PnlSportsLayer>;
