#pragma once

#include "Controlls/BaseMessageBox.h"

class KvToggleButton;

/// Confirms a spend of gold or silver, with a tick box "本次登录不再提示": confirmed with it ticked, later boxes of the
/// same kind confirm on their own until the next login.
class RemindMessageBox : public BaseMessageBox {
public:
    /// What a box confirms; every caller passing a kind shares its switch.
    enum Kind : int32_t {
        kSellItems = 2,
        kForgeCoolDown = 4,
        kWashEquipment = 5,
        kInnerForceGold = 6,
        kMeridianGold = 7,
        kMeridianCoolDown = 8,
        kRefreshSecretShop = 9,
        kArenaCoolDown = 10,
        kTavernRecruit = 11,
        kBountyFullStars = 12,
        kBountyFinishNow = 13,
        kBountyRefreshOrDeleteMail = 14,
        kWorshipHigh = 15,
        kWorshipLow = 16,
        kLuckyDial = 17,
        kTrainingCoolDown = 18,
        kUpgradeEquipment = 19,
    };
    static constexpr const char* kTickImage = "public/ticket_frame.png";
    static constexpr const char* kTickMarkImage = "public/ticket_green.png";

    static RemindMessageBox* create(int kind, const char* message, const Handler& ok, const Handler& cancelHandler);
    ~RemindMessageBox() override;

    /// Confirms at once, without a box, when the player asked not to be reminded of this kind; false then. Else the
    /// box opens on the top overlay.
    bool showMessageBox();
    /// Remembers the tick, then confirms.
    void onFunc1(engine::Node* sender) override;
    void onOK(engine::Node* sender) { BaseMessageBox::onFunc1(sender); }
    void onCancel(engine::Node* sender) { onFunc2(sender); }

    KvToggleButton* getTickBox() const;
    int getKind() const { return m_kind; }

    /// Whether the player asked not to be reminded of this kind again in this login.
    static bool isSilenced(int kind);

private:
    engine::Retained<KvToggleButton> m_tick;
    int m_kind = 0;
};
