#pragma once

#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <cstdint>

/// The prestige dice: a silver stake of three, a gold option, and a throw that the server decides, three a day. The
/// box shakes for the round trip and two seconds more, then three dice agree with the outcome by majority.
class PnlPrestigeDiceLayer : public Panel<PnlPrestigeDiceLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPrestigeResource/PnlPrestigeDiceLayer.ccbi";
    static constexpr int kThrowsADay = 3;
    static constexpr uint32_t kGoldOption = 99;
    static constexpr int32_t kBoxTag = 25;
    static constexpr int32_t kResultTag = 23;
    static constexpr int32_t kLightTag = 24;
    static constexpr int32_t kFirstDieTag = 20;
    static constexpr int32_t kTickTag = 200;

    /// The silver a stake of 1 to 3 needs; 0 for another.
    static uint32_t stakeSilver(int stake);
    /// The faces of the three dice for a draw of 0 to 5999: true for big. Half the draws show the outcome on all
    /// three; the others turn one die, number draw mod 3, to the other face.
    static std::array<bool, 3> facesOf(bool big, int draw);
    /// The place of each die for a draw: one of six triples, by draw / 1000.
    static std::array<engine::Point, 3> placesOf(int draw);

    PnlPrestigeDiceLayer();

    void onLottery(engine::Node* sender);
    static constexpr Tap<PnlPrestigeDiceLayer> kTaps[] = {{"onLottery", &PnlPrestigeDiceLayer::onLottery}};

private:
    TouchLayer* loadLayer() override;
    void onSelectBtn(engine::Node* button);
    void onGoldSelect(engine::Node* sender);
    void getPrestigeChallengeCount(engine::Object* reply);
    void prestigeLottery(engine::Object* reply);
    void onLotterySharkOver(float dt);
    void showDiceResult(bool big);
    void setOneDiceResult(bool big, int index);
    void setDicesVisible(bool show);
    void resetLotteryTimesLabel(engine::Node* sender);
    void showThrowsLeft();

    Part<engine::LabelTTF> m_throwsLeft{this, "lblLotteryTimes"};
    PartList<engine::Node, 3> m_stakePlaces{this, {"btnSelect1", "btnSelect2", "btnSelect3"}};
    Part<engine::Sprite> m_box{this, "spriteDiceBox"};
    Part<engine::Sprite> m_boxBottom{this, "spriteDiceBottom"};
    Part<engine::Node> m_goldPlace{this, "btnSelectFrame"};
    Part<engine::Button> m_lottery{this, "btnLottery"};

    engine::Retained<KvGroup> m_stakes = engine::make<KvGroup>();
    int m_stake = 0;
    bool m_goldOption = false;
    int m_throwsUsed = 0;
    bool m_big = false;
    engine::Point m_boxHome;
    std::array<engine::Weak<engine::Sprite>, 3> m_dice;
};

using PnlPrestigeDiceLayerLoader = PanelLoader<PnlPrestigeDiceLayer>;
