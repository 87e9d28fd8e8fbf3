#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <array>
#include <cstdint>
#include <deque>

class KvBaseTouchSprite;
class KvGroup;

/// The treasure board: sixteen cells of jars of levels 1 to 10. A hammer breaks a jar for the prize the server draws;
/// silver or gold grows the jars; hammers are bought for gold five at a time, dearer with each lot of the day. When
/// the last jar is broken the board is asked for anew.
class PnlPotMain : public Panel<PnlPotMain, GrayLayer>, public TutorialUIDelegate {
public:
    static constexpr const char* kFile = "Pot/PotMain.ccbi";
    static constexpr int kCells = 16;
    static constexpr int kTopLevel = 10;
    static constexpr uint32_t kHammerItem = 100002;
    static constexpr int kHammersPerLot = 5;
    // The three ways to grow, by their option tags.
    static constexpr int kOptionSilver = 100;
    static constexpr int kOptionSmallGold = 101;
    static constexpr int kOptionLargeGold = 102;
    static constexpr uint32_t kSilverGrowPrice = 2000;
    static constexpr uint32_t kSmallGoldGrowPrice = 8;
    static constexpr uint32_t kLargeGoldGrowPrice = 88;
    // Tags of the board's children, beside the jar's own tag (its cell).
    static constexpr int kShadowTag = 6000;
    static constexpr int kEffectTag = 4500;
    static constexpr int kBrokenTag = 7000;
    static constexpr int kPrizeTag = 10000;
    static constexpr int kGuideTag = 8000;
    /// The name of a cell's jar, as the driver's tree shows it: "Jar" and the cell's number.
    static constexpr const char* kJarName = "Jar";

    /// Where a cell's jar stands on the board: four to a row from the top left.
    static engine::Point cellPlace(int cell);
    /// The gold of the next lot after `boughtToday` lots: 25, 30, 35...
    static int hammerPrice(int boughtToday);

    PnlPotMain();
    ~PnlPotMain() override;
    TouchLayer* loadLayer() override;

    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;

    void onClose(engine::Node* sender);
    void onBuyHammer(engine::Node* sender);
    void onPotTip(engine::Node* sender);
    void onUpgrade(engine::Node* sender);
    static constexpr Tap<PnlPotMain> kTaps[] = {{"onClose", &PnlPotMain::onClose},
                                                {"onBuyHammer", &PnlPotMain::onBuyHammer},
                                                {"onPotTip", &PnlPotMain::onPotTip},
                                                {"onUpgrade", &PnlPotMain::onUpgrade}};

private:
    void createSelectOptionButtons();
    void onOptionSelect(engine::Node* button);
    void onPotClick(engine::Node* jar);
    void showDeposit();
    void updateDeposit(engine::Node* node = nullptr);
    void getPotList(engine::Object* payload);
    void upgradePot(engine::Object* payload);
    void drawBoard(const std::array<uint8_t, kCells>& cells);
    void showGuide();
    void getBonus(engine::Object* payload);
    void showBonus(engine::Node* effect);
    void judgeNeedRefresh(engine::Node* popup);
    void getHammerCount(engine::Object* payload);
    void getBuyHammerTimes(engine::Object* payload);
    void buyHammers(engine::Node* sender);
    void giveBuyingBack(engine::Node* sender = nullptr);
    void showHammer();
    void updateHammer(engine::Node* node = nullptr);
    void enableSelf(float dt);
    void destroySelf(engine::Node* node);
    void blink(engine::LabelTTF* label, float seconds);
    // What a failed request gives back.
    void growFailed();
    void breakFailed();
    void buyFailed();

    Part<engine::Sprite> m_board{this, "spriteBg"};
    PartList<engine::Sprite, 3> m_optionPlaces{this, {"OptMoney2000", "OptGold20", "OptGold50"}};
    Part<engine::LabelTTF> m_money{this, "Money"};
    Part<engine::LabelTTF> m_gold{this, "Gold"};
    Part<engine::LabelTTF> m_hammer{this, "Hammer"};
    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Button> m_tip{this, "BtnPotTip"};
    Part<engine::Button> m_buy{this, "BtnBuyHammer"};
    Part<engine::Button> m_upgrade{this, "BtnUpgrade"};
    PartList<engine::LabelTTF, 3> m_costs{this, {"lblCostYxb", "lblCost20Gold", "lblCost50Gold"}};

    engine::Retained<KvGroup> m_options;
    int m_option = kOptionSilver;
    /// The option of the grow request on its way; 0 when none is.
    int m_growing = 0;
    int m_price = 0;
    int m_hammers = 0;
    int m_pendingHammers = 0;
    uint32_t m_prizeId = 0;
    uint32_t m_prizeCount = 0;
    /// The jars tapped whose break replies have not come, in the order they were asked for.
    std::deque<engine::Weak<KvBaseTouchSprite>> m_breaking;
};

using PnlPotMainLoader = PanelLoader<PnlPotMain>;
