#pragma once

#include "BattleScene/SubLayer/BattleResultPanel.h"
#include "Controlls/TouchLayer.h"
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

    const std::map<int, card_t>& deck() const { return m_deck; }
    bool canClickSlot() const { return m_canClickSlot; }
    int slotCard(size_t slot) const { return m_slots[slot]; }

private:
    void bind(engine::Bindings& scene) override;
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

    engine::Retained<engine::LabelTTF> m_gold;
    engine::Retained<engine::Node> m_bg;
    engine::Retained<engine::Sprite> m_countDown;
    std::array<engine::Retained<engine::Button>, kCards> m_slotButtons;
    std::array<engine::Retained<engine::Button>, kCards> m_removeButtons;
    engine::Retained<engine::Button> m_start;
    engine::Retained<engine::Button> m_close;
    engine::Retained<engine::Button> m_renew;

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
