#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvToggleButton.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <array>
#include <optional>

class PartnerData;
struct PartnerConf_t;

/// The advancement of a partner's aptitude by one level, with an advancement stone and his own card or an
/// all-purpose card of his quality; each level has its chance, and gold makes it certain. At the top level nothing
/// more can be advanced.
class PnlUpgradeLayer : public Panel<PnlUpgradeLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/UpgradeLayer.ccbi";
    static constexpr uint32_t kStone = 10059;
    /// The all-purpose card of a quality is this plus the quality.
    static constexpr uint32_t kAllPurposeBase = 10200;
    static constexpr int kLevels = 20;
    static constexpr int kGoldToggleTag = 456;
    static constexpr int kCardToggleTag = 457;

    /// The gold of a certain success and the chance in percent at an aptitude level; nothing from the top level on.
    static std::optional<int> goldFor(int level);
    static std::optional<int> rateFor(int level);

    PnlUpgradeLayer();
    /// Fills the dialog for the partner and asks for the counts of the stone and the cards.
    void setItem(const PartnerConf_t* conf, PartnerData* partner);
    /// Changes the shown count of an all-purpose card; false, changing nothing, below 0.
    bool addAllPurposeCard(int item, int delta);

    void onUpgrade(engine::Node* sender);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlUpgradeLayer> kTaps[] = {{"onUpgrade", &PnlUpgradeLayer::onUpgrade},
                                                     {"onClose", &PnlUpgradeLayer::onClose}};

private:
    GrayLayer* loadLayer() override;
    void onToggle(engine::Node* toggle);
    void onUseClick(engine::Node* toggle);
    void countsArrived(engine::Object* payload);
    void upgraded(engine::Object* payload);
    void updateDeposit();
    void showDeposit();
    /// The rate, gold and button of the level in the aptitude label's tag.
    void showLevel();
    static void showCount(engine::LabelTTF* label, int count);
    engine::LabelTTF* allPurposeLabel(uint32_t item) const;
    uint32_t allPurposeCard() const;

    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_aptitude{this, "LblAptitude"};
    PartList<engine::LabelTTF, 4> m_allPurpose{
        this, {"LblAllPurposeGreen", "LblAllPurposeBlue", "LblAllPurposePurple", "LblAllPurposeOrange"}};
    Part<engine::LabelTTF> m_rate{this, "LblRate"};
    Part<engine::LabelTTF> m_price{this, "LblGold"};
    Part<engine::LabelTTF> m_gold{this, "Gold"};
    Part<engine::LabelTTF> m_stones{this, "LblStoneNum"};
    Part<engine::LabelTTF> m_cards{this, "LblCardNum"};
    Part<engine::Node> m_plate{this, "Plate"};
    Part<engine::Node> m_stone{this, "Stone"};
    Part<engine::Node> m_card{this, "Card"};
    Part<engine::Node> m_spend{this, "Spend"};
    Part<engine::Node> m_use{this, "Use"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_upgrade{this, "BtnUpgrade"};
    engine::Weak<KvToggleButton> m_goldToggle;
    engine::Weak<KvToggleButton> m_cardToggle;
    const PartnerConf_t* m_conf = nullptr;
    engine::Weak<PartnerData> m_partner;
};

using PnlUpgradeLayerLoader = PanelLoader<PnlUpgradeLayer>;
