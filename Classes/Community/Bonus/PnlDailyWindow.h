#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <cstdint>
#include <vector>

struct ItemUnit_t;

/// The daily window: today's VIP gift and what the next VIP level would give, the experience earned while offline,
/// and the compensation for a long time away, each taken with its own button.
class PnlDailyWindow : public Panel<PnlDailyWindow, GrayLayer> {
public:
    static constexpr const char* kFile = "Bonus/DailyWindow.ccbi";
    static constexpr uint32_t kVipGiftKind = 1105;
    static constexpr uint32_t kOfflineKind = 1106;
    static constexpr uint32_t kOfflineExp = 1;
    static constexpr uint32_t kCompensation = 2;
    /// Today's VIP gift of level v is this exchange plus v.
    static constexpr int kVipGiftBase = 3033;
    /// The VIP function that gives the offline experience of an hour.
    static constexpr int kExpPerHourFunction = 9;

    PnlDailyWindow();

    void onGetBonus(engine::Node* sender);
    void onGetExp(engine::Node* sender);
    void onGetCompensate(engine::Node* sender);
    void onClose(engine::Node* sender);
    void onItemClick(engine::Node* icon);
    static constexpr Tap<PnlDailyWindow> kTaps[] = {{"onGetBonus", &PnlDailyWindow::onGetBonus},
                                                    {"onGetExp", &PnlDailyWindow::onGetExp},
                                                    {"onGetCompensate", &PnlDailyWindow::onGetCompensate},
                                                    {"onClose", &PnlDailyWindow::onClose}};

private:
    TouchLayer* loadLayer() override;
    void getBonusSucc(engine::Object* payload);
    void onShowGetBonusTip(engine::Node* sender, uint32_t event);
    void greyVipGift();
    engine::Node* createButton(int itemId, int count, engine::LabelTTF* label);
    /// The first four rewards, each at its placeholder, with its count in the matching label.
    void showItem(const std::vector<ItemUnit_t>& rewards, size_t first);
    void setBtnState(engine::Button* button, bool on);
    void claim(engine::Button* button, uint32_t kind, uint32_t argument);
    void claimFailed() { m_pressed = nullptr; }

    static constexpr size_t kPlaces = 10;
    static constexpr size_t kGiftPlaces = 4;
    PartList<engine::Sprite, kPlaces> m_items{
        this, {"Item0", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "Item7", "Item8", "Item9"}};
    PartList<engine::LabelTTF, kPlaces> m_counts{
        this,
        {"LblNum0", "LblNum1", "LblNum2", "LblNum3", "LblNum4", "LblNum5", "LblNum6", "LblNum7", "LblNum8", "LblNum9"}};
    PartList<engine::LabelTTF, 3> m_vip{this, {"LblVip0", "LblVip1", "LblVip2"}};
    PartList<engine::LabelTTF, 2> m_vipNext{this, {"LblVipNext", "LblVipNext1"}};
    Part<engine::LabelTTF> m_vipMax{this, "LblVipMax"};
    Part<engine::LabelTTF> m_offlineNow{this, "LblOfflineNow"};
    Part<engine::LabelTTF> m_expHour{this, "LblExpHour"};
    Part<engine::LabelTTF> m_expNum{this, "LblExpNum"};
    Part<engine::LabelTTF> m_expHourNext{this, "LblExpHourNext"};
    Part<engine::LabelTTF> m_offlineTotal{this, "LblOfflineTotal"};
    Part<engine::LabelTTF> m_noCompensate{this, "LblNoCompensate"};
    Part<engine::Button> m_getBonus{this, "BtnGetBonus"};
    Part<engine::Button> m_getExp{this, "BtnGetExp"};
    Part<engine::Button> m_getCompensate{this, "BtnGetCompensate"};
    Part<engine::Button> m_close{this, "BtnClose"};
    engine::Weak<engine::Button> m_pressed;
};

using PnlDailyWindowLoader = PanelLoader<PnlDailyWindow>;
