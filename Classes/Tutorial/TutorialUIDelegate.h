#pragma once

#include <cstdint>

/// Where a step of the guided tutorial stands: 0 none, 1 show, 2 confirm, 3 check.
enum Tutorial_status : int32_t {
    kTutorialNone = 0,
    kTutorialShow = 1,
    kTutorialConfirm = 2,
    kTutorialCheck = 3,
};

/// What a screen that takes part in the tutorial offers the driver: whether the current step is its own, showing
/// the step's hint, and confirming it when the player has done it.
class TutorialUIDelegate {
public:
    // The UI ids of the screens that take part.
    static constexpr int32_t kUiEquipmentForge = 1001; ///< PnlEquipmentTitleLayer
    static constexpr int32_t kUiNerve = 1002;          ///< PnlNerveDetailNew
    static constexpr int32_t kUiInForce = 1003;        ///< PnlInForceLayer
    static constexpr int32_t kUiRole = 1004;           ///< PnlRoleLayer
    static constexpr int32_t kUiPotLottery = 1005;     ///< PnlPotMain
    static constexpr int32_t kUiSkill = 1008;          ///< PnlSkillLayer
    static constexpr int32_t kUiTown = 1010;           ///< CommunityLayer
    static constexpr int32_t kUiMoneyTree = 1012;      ///< MoneyTreeLayer
    static constexpr int32_t kUiVillage = 1013;        ///< VillageLayer
    static constexpr int32_t kUiFarm = 1014;           ///< FarmlandLayer
    static constexpr int32_t kUiBonus = 1015;          ///< PnlBonusFrame
    static constexpr int32_t kUiPartners = 1016;       ///< PnlMainPartnerLayer
    static constexpr int32_t kUiEliteBoss = 1018;      ///< EliteBossLayer

    /// A screen that is destroyed while it still takes part lets go of the driver.
    virtual ~TutorialUIDelegate();

    /// Decides whether the step belongs to this screen and is due: it then asks for the show; a step of this
    /// screen that the hero has outgrown, or a dependent step of another screen, is skipped.
    virtual void onCheckTutorial(int step, int subStep);
    virtual void onShowTutorial(int step, int subStep) = 0;
    virtual void onConfirmTutorial(int step, int subStep) = 0;

    int32_t uiId = 0;
};
