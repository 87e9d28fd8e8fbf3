#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class LabelAtlas;
} // namespace engine

struct item_unit_t;

/// The divination after a skill mission: the battle's drops, and the offer to multiply them twice for silver or
/// three and five times for gold at the VIP levels that unlock it.
class PnlPanelDivinationResult : public Panel<PnlPanelDivinationResult, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlSkillMissionResource/PnlPanelDivinationResult.ccbi";
    static constexpr int32_t kMultiplierHolderTag = 101;
    static constexpr int32_t kRewardAreaTag = 102;
    static constexpr int32_t kThreeTimesCaptionTag = 201;
    static constexpr int32_t kFiveTimesCaptionTag = 202;
    static constexpr int32_t kSignTag = 801;
    /// The ballot tiers of the request.
    static constexpr uint32_t kPlain = 0;
    static constexpr uint32_t kTwoTimes = 1;
    static constexpr uint32_t kThreeTimes = 2;
    static constexpr uint32_t kFiveTimes = 3;
    /// The VIP functions that unlock three and five times.
    static constexpr int kThreeTimesFunction = 15;
    static constexpr int kFiveTimesFunction = 16;
    /// The prices: the silver or gold the player must hold more than.
    static constexpr uint32_t kTwoTimesSilverAbove = 999;
    static constexpr uint32_t kThreeTimesGoldAbove = 19;
    static constexpr uint32_t kFiveTimesGoldAbove = 99;
    static constexpr const char* kNoSilverTip = "银两不足，无法进行2倍收益占卜";
    static constexpr const char* kNoGoldTip = "您的黄金不足，无法进行黄金占卜";
    static constexpr const char* kNoVipTip = "VIP等级不足";
    /// The town panel that opens when the player leaves.
    static constexpr int kSkillMissionPanel = 309;

    PnlPanelDivinationResult();
    TouchLayer* loadLayer() override;

    /// The battle's drops, item id to count, as the panel opens.
    void createMapAward(const std::map<int, int>& drops);
    /// The items of a divination reply.
    void createVectorAward(const std::vector<item_unit_t>& items);

    void onSure(engine::Node* sender);
    void onTwoTimes(engine::Node* sender);
    void onThreeTimes(engine::Node* sender);
    void onFiveTimes(engine::Node* sender);
    /// The ballot reply: leaves for the town after "onSure", otherwise shows the multiplied items and the sign.
    void divinationComplete(engine::Object* outcome);
    static constexpr Tap<PnlPanelDivinationResult> kTaps[] = {{"onTwoTimes", &PnlPanelDivinationResult::onTwoTimes},
                                                              {"onThreeTimes", &PnlPanelDivinationResult::onThreeTimes},
                                                              {"onFiveTimes", &PnlPanelDivinationResult::onFiveTimes},
                                                              {"onSure", &PnlPanelDivinationResult::onSure}};

    /// The sign of a multiplier by its first decimal digit: 6 and up the upper sign, 5 the middle, below 5 the lower.
    static const char* signOf(float multiplier);
    /// Where the label of the i-th reward stands in the reward area.
    static engine::Point awardPosition(size_t index);

private:
    /// Greys out a tier the player's VIP level does not unlock and writes its caption.
    void lockTier(int function, int32_t captionTag, const char* caption, engine::Button* button);
    /// Sends a gold tier when the VIP level unlocks it and the player holds the gold.
    void goldBallot(int function, uint32_t goldAbove, uint32_t tier);
    void showAward(size_t index, uint32_t itemId, uint32_t count);
    void playSign(float multiplier);

    Part<engine::Sprite> m_background{this, "SprBg"};
    Part<engine::Button> m_twoTimes{this, "BtnTwoTimes"};
    Part<engine::Button> m_threeTimes{this, "BtnThreeTimes"};
    Part<engine::Button> m_fiveTimes{this, "BtnFiveTimes"};
    Part<engine::Button> m_sure{this, "BtnSure"};
    engine::LabelAtlas* m_multiplier = nullptr;
    bool m_leaveAfterReply = false;
    bool m_divined = false;
};
using PnlPanelDivinationResultLoader = PanelLoader<PnlPanelDivinationResult>;
