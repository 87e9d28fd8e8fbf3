#pragma once

#include "BattleScene/SubLayer/BattleResultPanel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// What the card draw reports to the battle layer.
class PnlPanelCardSelectNewDelegate {
public:
    virtual ~PnlPanelCardSelectNewDelegate() = default;
    /// The picked card: the gold spent on throwing cards out and a bit for every card thrown out.
    virtual void onPanelCardSelectNewSlotClick(unsigned totalGold, unsigned removedMask) = 0;
    virtual void onPanelCardSelectNewClose() = 0;
};

/// The first-clear card draw: the stage's prize cards face up, the player may pay gold to throw some out, then the
/// cards turn, are shuffled into the slots and the player picks one, whose prize the server decides.
class PnlPanelCardSelectNew : public Panel<PnlPanelCardSelectNew, TouchLayer>, public BattleResultPanel {
public:
    static constexpr const char* kFile = "BattleResultNew/PanelCardSelectNew.ccbi";
    static constexpr size_t kCards = 5;
    static constexpr int32_t kFaceTag = 7216;
    static constexpr int32_t kSlotTag = 9888;
    static constexpr int32_t kPrizeTag = 10086;
    static constexpr int32_t kGoldCaptionTag = 250;
    static constexpr int kShowSeconds = 10;
    static constexpr int kPickSeconds = 5;

    struct card_t {
        std::string icon;
        std::string name;
        int count = 0;
    };

    ~PnlPanelCardSelectNew() override;
    TouchLayer* loadLayer() override;

    void setDelegate(PnlPanelCardSelectNewDelegate* delegate) { m_delegate = delegate; }
    /// The cards beyond the fifth are left out.
    void setData(const std::vector<std::string>& icons, const std::vector<std::string>& names,
                 const std::vector<int>& counts);
    /// The price of the next throw-out, and the gold spent in all, by the cards left in the deck.
    static int removePrice(size_t cardsLeft);
    static unsigned getTotalGold(size_t cardsLeft);

    void onRemove(engine::Node* button);
    void onStart(engine::Node* sender);
    void onSlotClick(engine::Node* slot);
    void onClose(engine::Node* sender);
    void onRenew(engine::Node* sender);
    void setCardPrize(const std::string& icon, const std::string& name, int count);
    static constexpr Tap<PnlPanelCardSelectNew> kTaps[] = {{"onSlotClick", &PnlPanelCardSelectNew::onSlotClick},
                                                           {"onRemove", &PnlPanelCardSelectNew::onRemove},
                                                           {"onStart", &PnlPanelCardSelectNew::onStart},
                                                           {"onClose", &PnlPanelCardSelectNew::onClose},
                                                           {"onRenew", &PnlPanelCardSelectNew::onRenew}};

private:
    engine::Node* createCard(const card_t& card, int32_t tag, engine::Point at, bool light);
    void flipCard(engine::Node* front, engine::Node* back, float duration);
    void restartCountDown(int seconds, void (PnlPanelCardSelectNew::*whenOut)());
    void countDown(float dt);
    void canClick(engine::Node* sender);
    void onAutoSelectCard();
    void pick(size_t slot);
    void closeAtEnd();
    void startAtEnd();
    engine::Point slotPosition(size_t slot) const;
    /// Hides the price of the next throw-out with its caption.
    void hidePrice();

    Part<engine::LabelTTF> m_gold{this, "Gold"};
    Part<engine::Node> m_bg{this, "Bg"};
    Part<engine::Sprite> m_countDown{this, "CountDown"};
    PartList<engine::Button, kCards> m_slotButtons{this, {"Slot0", "Slot1", "Slot2", "Slot3", "Slot4"}};
    PartList<engine::Button, kCards> m_removeButtons{
        this, {"BtnRemove0", "BtnRemove1", "BtnRemove2", "BtnRemove3", "BtnRemove4"}};
    Part<engine::Button> m_start{this, "BtnStart"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_renew{this, "BtnRenew"};

    std::map<int, card_t> m_deck;
    std::array<int, kCards> m_slots{};
    PnlPanelCardSelectNewDelegate* m_delegate = nullptr;
    bool m_canClickSlot = false;
    bool m_started = false;
    int m_pickedTag = 0;
    engine::LabelAtlas* m_digits = nullptr;
    void (PnlPanelCardSelectNew::*m_whenOut)() = nullptr;
};
using PnlPanelCardSelectNewLoader = PanelLoader<PnlPanelCardSelectNew>;
