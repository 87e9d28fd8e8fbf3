#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Controlls/PressedButton.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <array>

namespace engine {
class Animate;
}

/// A partner's travels that raise his aptitude: a map of sixteen spots lights one spot a successful travel, and a
/// full map raises the aptitude level by one. A travel costs silver or one of three gold prices; ten travels go as
/// one request and their outcome plays back step by step.
class PnlTravelLayer : public Panel<PnlTravelLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/TravelLayer.ccbi";
    static constexpr int kSpots = 16;
    static constexpr int kArrows = 15;
    static constexpr int kOptions = 4;
    static constexpr int kBatch = 10;
    /// Gold of one travel by option; option 0 costs silver.
    static constexpr std::array<int, kOptions> kGoldPrice = {0, 10, 30, 60};

    PnlTravelLayer();
    ~PnlTravelLayer() override;
    /// The aptitude word is the level x 100 plus the lit spots; `travelCount` the travels done today.
    void setItem(unsigned partnerId, const char* name, int quality, int aptitude, int travelCount);
    /// Plays the aptitude word of a travel's outcome: at once for one travel, step by step for a batch.
    void setAptitude(int aptitude);
    /// The picture number of a spot: rows of four that turn at each end.
    static int spotPicture(int spot);
    /// Whether the word is at the top level, where nothing more can be travelled.
    static bool atTop(int aptitude) { return aptitude >= 3000 && aptitude <= 3099; }
    int getOptionIndex() const;
    void setRate(int spots);
    void tureOn(int aptitude);

    void onTravel(engine::Node* sender);
    void onTravelBatch(engine::Node* sender);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlTravelLayer> kTaps[] = {{"onTravel", &PnlTravelLayer::onTravel},
                                                    {"onTravelBatch", &PnlTravelLayer::onTravelBatch},
                                                    {"onClose", &PnlTravelLayer::onClose}};

private:
    GrayLayer* loadLayer() override;
    void onOpt(engine::Node* option);
    /// Checks the price of `travels` travels; false, with its tip, when the player is short.
    bool canPay(int travels) const;
    void animate(float dt);
    void nextArrow();
    void playSpot(int spot);
    void spotPlayed(engine::Node* effect);
    void levelShown(engine::Node* picture);
    void giveButtonsBack();
    void enableTravel(bool enabled);
    void updateDeposit();
    void showDeposit();
    int silverPrice() const;

    PartList<engine::Node, kSpots> m_spotMarks{this,
                                               {"Map0", "Map1", "Map2", "Map3", "Map4", "Map5", "Map6", "Map7", "Map8",
                                                "Map9", "Map10", "Map11", "Map12", "Map13", "Map14", "Map15"}};
    PartList<engine::Node, kArrows> m_arrows{
        this,
        {"Arrow0", "Arrow1", "Arrow2", "Arrow3", "Arrow4", "Arrow5", "Arrow6", "Arrow7", "Arrow8", "Arrow9", "Arrow10",
         "Arrow11", "Arrow12", "Arrow13", "Arrow14"}};
    PartList<engine::Node, kOptions> m_optionMarks{this, {"Opt0", "Opt1", "Opt2", "Opt3"}};
    PartList<engine::LabelTTF, kOptions> m_optionLabels{this, {"Lbl0", "Lbl1", "Lbl2", "Lbl3"}};
    Part<engine::LabelTTF> m_gold{this, "LblGold"};
    Part<engine::LabelTTF> m_silver{this, "LblMoney"};
    Part<engine::LabelTTF> m_aptitudeLabel{this, "LblAptitude"};
    Part<engine::LabelTTF> m_grade{this, "LblGrade"};
    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_rate{this, "LblRate"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_travel{this, "BtnTravel"};
    Part<engine::Button> m_travelBatch{this, "BtnTravelBatch"};
    std::array<engine::Weak<PressedButton>, kSpots> m_spots;
    std::array<engine::Weak<PressedButton>, kOptions> m_options;
    unsigned m_partnerId = 0;
    int m_aptitude = 0;
    int m_travelCount = 0;
    int m_silverPrice = 0;
    int m_pending = 1;
    int m_batchTarget = 0;
    int m_remaining = 0;
    int m_arrowIndex = 0;
    engine::Weak<engine::Sprite> m_arrowSprite;
    engine::Retained<engine::Animate> m_arrowAction;
};

using PnlTravelLayerLoader = PanelLoader<PnlTravelLayer>;
