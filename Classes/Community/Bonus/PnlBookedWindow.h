#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <cstdint>
#include <ctime>

class BagItemButton;
class KvSelectButton;

/// The sign-in calendar: the seven days of the cycle, each claimed by tapping its cell, and the rewards of 3, 5 and 7
/// signed days, which the calendar claims by itself as soon as they are reached.
class PnlBookedWindow : public Panel<PnlBookedWindow, GrayLayer> {
public:
    static constexpr const char* kFile = "Bonus/BookBase.ccbi";
    static constexpr uint32_t kSignInKind = 1118;

    PnlBookedWindow();

    void onClose(engine::Node* sender);
    void onBooked(engine::Node* cell);
    static constexpr Tap<PnlBookedWindow> kTaps[] = {{"onClose", &PnlBookedWindow::onClose}};

    /// The local midnight that starts a date written as yyyymmdd.
    static std::time_t GetTimeStamp(int yyyymmdd);

private:
    struct Day {
        engine::Weak<BagItemButton> cell;
        engine::Weak<engine::Sprite> taken;
        engine::Weak<engine::Sprite> status; // the signed marker or today's, made in code
    };
    struct Cumulative {
        engine::Weak<KvSelectButton> button;
        engine::Weak<engine::Sprite> taken;
    };

    TouchLayer* loadLayer() override;
    void getBonusSucc(engine::Object* payload);
    void claimFailed() { m_pending = 0; }
    void setBtnGetBonusState();
    void updateCount();
    void showCount();
    void countShown(engine::Node* sender);
    void setTicket() { showCount(); }
    void scaleBig(engine::Node* sender = nullptr);
    void scaleSmall(engine::Node* sender = nullptr);
    void markDaySigned(int day);
    // Tips of the calendar's own, which no control of it shows: its cells are disabled once signed or taken.
    void showSignedTip();
    void showTakenTip();
    // Signing goes through the cells; these stay for the callers that never came.
    void signIn() {}
    void setBag() {}

    Part<engine::Node> m_background{this, "sprBg"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::LabelTTF> m_count{this, "lblCountDay"};
    int m_today = 0;
    std::array<Day, 7> m_days;
    std::array<Cumulative, 3> m_cumulative;
    engine::Weak<engine::ProgressTimer> m_bar;
    /// Cumulative claims on their way, one bit each, so that a refresh before the reply does not ask twice.
    uint32_t m_pending = 0;
};

using PnlBookedWindowLoader = PanelLoader<PnlBookedWindow>;
