/*
 * Declares a dialog whose whole state is a payment mode and a count. The owner opens it, then
 * hands in the number of pills and the callback; the gold is read from the player's data when
 * needed.
 */
#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Callback.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <cstdint>

/// The internal force's batch picker: pills or gold, how many cultivations, and their cost; the choice goes back to
/// the internal-force panel, which checks and sends it.
class PnlInForceBatchLayer : public Panel<PnlInForceBatchLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "InForceResources/InForceBatchLayer.ccbi";
    // These two tags tell the options apart in onSelect, so they must differ.
    static constexpr int32_t kPillOption = 243;
    static constexpr int32_t kGoldOption = 244;
    // Price of one cultivation, used for both the cost text and the highest count that gold
    // allows.
    static constexpr uint32_t kGoldPerCultivation = 10;
    /// Called with the count, whether pills pay, and true for a batch.
    using Choice = engine::Callback<int, bool, bool>;

    PnlInForceBatchLayer();

    // May be called after the dialog has loaded, because the number is read only when plus is
    // pressed.
    void setPillCount(int pills) { m_pills = pills; }
    void setCallback(const Choice& choice) { m_choice = choice; }

    void onSelect(engine::Node* option);
    void onAddBtn(engine::Node* sender);
    void onReduceBtn(engine::Node* sender);
    void onCultivateBtn();
    void onCloseBtn();
    static constexpr Tap<PnlInForceBatchLayer> kTaps[] = {{"onCultivate", &PnlInForceBatchLayer::onCultivateBtn},
                                                          {"onClose", &PnlInForceBatchLayer::onCloseBtn}};

private:
    TouchLayer* loadLayer() override;
    void showCostDesc();
    void showCount();

    // The places give the created options and buttons their position.
    Part<engine::Node> m_pillPlace{this, "optMedicine"};
    Part<engine::Node> m_goldPlace{this, "optGold"};
    Part<engine::LabelTTF> m_pillText{this, "optMedicineText"};
    Part<engine::LabelTTF> m_goldText{this, "optGoldText"};
    Part<engine::LabelTTF> m_count{this, "lblCount"};
    Part<engine::Sprite> m_reducePlace{this, "spriteReduce"};
    Part<engine::Sprite> m_addPlace{this, "spriteAdd"};
    Part<engine::Sprite> m_body{this, "sprBg"};
    Part<engine::Button> m_cultivate{this, "btnCultivate"};
    Part<engine::Button> m_close{this, "btnClose"};

    engine::Retained<KvGroup> m_options;
    // Weak because the label belongs to the node it was added to.
    engine::Weak<engine::LabelTTF> m_cost;
    Choice m_choice;
    int m_pills = 0;
    // Is 0 until an option is selected, then at least 1.
    uint32_t m_chosen = 0;
    bool m_pillMode = true;
};

using PnlInForceBatchLayerLoader = PanelLoader<PnlInForceBatchLayer>;
