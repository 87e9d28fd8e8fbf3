#pragma once

#include "Community/Bonus/BonusFrameDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"

#include <cstdint>

/// One target row of the bonus windows: a login day, a level or a fight point to reach, up to three rewards, and
/// the get button while the reward can be claimed.
class PnlForceToItem : public Panel<PnlForceToItem, TouchLayer> {
public:
    static constexpr const char* kFile = "BonusNew/ForceToItem.ccbi";
    enum kItemType { kPowerTarget = 0, kLevelTarget = 1, kLoginDay = 2 };
    enum kItemState { kClaimable = 0, kTaken = 1, kBelowTarget = 2, kExpired = 3 };
    static constexpr int kSlots = 3;

    PnlForceToItem();

    /// Fills the row: the exchange's gains in the slots, the target in its caption and the state of the button.
    void setContent(int kind, int number, int exchangeId, int value, int state, int priority);
    void setListener(BonusFrameDelegate* listener) { m_listener = listener; }
    /// The claim kind of a row kind.
    static uint32_t claimKind(int kind);

    void onGet(engine::Node* sender);
    static constexpr Tap<PnlForceToItem> kTaps[] = {{"onGet", &PnlForceToItem::onGet}};

private:
    TouchLayer* loadLayer() override;
    void getBonusSucc(engine::Object* payload);
    /// The taken mark where the get button was, and the button gone.
    void markTaken(const char* image);

    Part<engine::Sprite> m_title{this, "Title"};
    Part<engine::Sprite> m_levelCaption{this, "LvTo"};
    Part<engine::Sprite> m_dayCaption{this, "DayTo"};
    PartList<engine::Sprite, kSlots> m_slots{this, {"BtnItem0", "BtnItem1", "BtnItem2"}};
    Part<engine::Button> m_get{this, "BtnGet"};

    int m_kind = kPowerTarget;
    int m_number = 0;
    int m_exchangeId = 0;
    BonusFrameDelegate* m_listener = nullptr;
};

using PnlForceToItemLoader = PanelLoader<PnlForceToItem>;
