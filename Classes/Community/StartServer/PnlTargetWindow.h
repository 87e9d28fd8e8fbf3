#pragma once

#include "Config/TableRow.h"
#include "Controlls/Panel.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <string>

class PressedButton;

/// The seven days of the server-opening event: each day's three targets and reward; today's reward is claimed
/// once its three targets are reached.
class PnlTargetWindow : public Panel<PnlTargetWindow, TouchLayer> {
public:
    static constexpr const char* kFile = "StartServer/TargetWindow.ccbi";
    static constexpr uint32_t kTargetKind = 1107;
    /// Day d's reward is this exchange plus d.
    static constexpr int kRewardBase = 3150;
    static constexpr int kDays = 7;
    static constexpr int32_t kCanGetTag = 6000;

    /// The three target texts of a day (1 to 7); empty texts for a day without targets.
    static std::array<std::string, 3> targetTexts(int day);

    PnlTargetWindow();

    void onGet(engine::Node* sender);
    void onItem(engine::Node* slot);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlTargetWindow> kTaps[] = {{"onGet", &PnlTargetWindow::onGet},
                                                     {"onItem", &PnlTargetWindow::onItem},
                                                     {"onClose", &PnlTargetWindow::onClose}};

private:
    TouchLayer* loadLayer() override;
    void createOption();
    void onOptionSelect(engine::Node* option);
    void setToggleButton(engine::Node* option, int dayIndex);
    static void setFinishText(engine::LabelTTF* label, bool reached);
    void setContent(int dayIndex);
    void showHaveGetTip(engine::Node* sender, uint32_t event);
    void getBonusSucc(engine::Object* payload);
    /// The event day the window shows as today: a day past the seven counts as the first.
    int shownToday() const;

    PartList<engine::Sprite, 7> m_days{this, {"Day0", "Day1", "Day2", "Day3", "Day4", "Day5", "Day6"}};
    PartList<engine::LabelTTF, 3> m_targets{this, {"LblTarget0", "LblTarget1", "LblTarget2"}};
    PartList<engine::LabelTTF, 3> m_finish{this, {"LblFinish0", "LblFinish1", "LblFinish2"}};
    PartList<engine::LabelTTF, 4> m_names{this, {"LblName0", "LblName1", "LblName2", "LblName3"}};
    PartList<engine::LabelTTF, 4> m_descs{this, {"LblDesc0", "LblDesc1", "LblDesc2", "LblDesc3"}};
    PartList<engine::Button, 4> m_slots{this, {"BtnItem0", "BtnItem1", "BtnItem2", "BtnItem3"}};
    Part<engine::Button> m_get{this, "BtnGet"};
    Part<engine::Button> m_close{this, "BtnClose"};
    std::array<engine::Weak<PressedButton>, 7> m_options;
    std::array<ItemUnit_t, 4> m_slotItems{};
    engine::Weak<engine::Button> m_greyGet; // the claimed day's stand-in, made once
    int m_shown = 0;
};

using PnlTargetWindowLoader = PanelLoader<PnlTargetWindow>;
