/*
 * Shows a piece's attached attributes and, after a wash, the proposed ones that the player may
 * save or cancel. The tab is in one of two states, set by switchPanel: choosing silver or gold, or
 * deciding on a proposal. A wash tap moves to the second state if the delegate accepts it,
 * setResult fills in the proposal, and save, cancel or a new setItem leads back to the first. The
 * proposal is kept here as label text alone, so the delegate must hold the values to be saved.
 */
#include "Community/Equipment/PnlWashPartLayer.h"

#include "Community/Equipment/ForgeRules.h"
#include "Config/GameData.h"
#include "Controlls/EquipmentButton.h"
#include "Controlls/PressedButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Player/Formulas/EquipAttribute.h"

using namespace engine;

namespace {

constexpr Color kCurrentValue{255, 255, 255};
constexpr Color kProposedValue{0, 255, 255};
constexpr float kValueSize = 20;
constexpr float kValueX = 50;
// Stands for an empty value: setAttrValue draws it as blank text, so -1 can't be shown as a
// number.
constexpr int kNoValue = -1;
constexpr float kLinesX = 175.7f;

/// Where n current lines and n proposal lines stand, from the first.
constexpr float kBeforeY[4][4] = {{367}, {377.9f, 356.8f}, {388.1f, 367, 345.9f}, {399.2f, 377.9f, 356.8f, 334.9f}};
constexpr float kAfterY[4][4] = {{205}, {216, 194.9f}, {226.1f, 205, 183.9f}, {237.3f, 216, 194.9f, 173.3f}};

} // namespace

TouchLayer* PnlWashPartLayer::loadLayer() {
    forge::showPieceGroups(this, false);
    m_piece = forge::placePiece(m_item);
    m_silverOption = replaceOption(m_silverPlace, kSilverOptionTag);
    m_goldOption = replaceOption(m_goldPlace, kGoldOptionTag);
    for (LabelTTF* label : m_before) {
        label->setString("");
    }
    setPrority(priority::kScreen);
    switchPanel(false);
    // This must follow switchPanel(false), which shows the selection; with no piece yet there is
    // nothing to choose.
    m_selection->setVisible(false);
    setOptionSelected(true);
    return this;
}

PressedButton* PnlWashPartLayer::replaceOption(Sprite* place, int32_t tag) {
    PressedButton* option = PressedButton::create("Equipment/option_unselect.png", "Equipment/option_select.png",
                                                  priority::kScreenControl, true);
    option->setTag(tag);
    option->setName(tag == kSilverOptionTag ? "OptionSilver" : "OptionGold");
    option->setEndCallback({this, &PnlWashPartLayer::onOptionSelect});
    if (Node* parent = place->getParent()) {
        // The position and the z-order are copied before the placeholder is removed, since the
        // removal may free it.
        option->setPosition(place->getPosition());
        parent->addChild(option, place->getZOrder());
        place->removeFromParentAndCleanup(true);
    }
    return option;
}

std::string PnlWashPartLayer::getAttrStr(unsigned type) {
    if (type == kEquipAttrNone) {
        return "";
    }
    return engine::format("%s：", attrcal::EquipAttribute::getTypeName(static_cast<EquipAttributeType_t>(type)));
}

void PnlWashPartLayer::setAttrValue(LabelTTF* label, int value, bool current) {
    // The value is a child of the name label, made on first use and found again as its first
    // child. It moves with the name, so setItem places just the name.
    auto* shown = label->getChildren().empty() ? nullptr : dynamic_cast<LabelTTF*>(label->getChildren().front().get());
    if (!shown) {
        shown = LabelTTF::create("", "Arial", kValueSize);
        shown->setAnchorPoint({0, 0});
        shown->setPosition(kValueX, 0);
        // The colour is set once, at creation, so a label must be passed the same current flag on
        // each call.
        shown->setColor(current ? kCurrentValue : kProposedValue);
        label->addChild(shown);
    }
    // The sign is written out, so 35 shows as "+35" and 0 as "+0".
    shown->setString(value == kNoValue ? std::string() : engine::format("%+d", value));
}

void PnlWashPartLayer::setItem(package_equipment_t* record) {
    const item* row = record ? GameData::getItem(record->item_id) : nullptr;
    forge::showPieceGroups(this, row != nullptr);
    forge::showPiece(m_piece.get(), row ? record : nullptr);
    if (!row) {
        for (size_t i = 0; i < kLines; ++i) {
            for (LabelTTF* label : {m_before[i], m_after[i]}) {
                label->setString("");
                setAttrValue(label, kNoValue, label == m_before[i]);
            }
        }
        m_save->setVisible(false);
        m_cancel->setVisible(false);
        m_selection->setVisible(false);
        return;
    }
    size_t filled = 0;
    for (const equipment_attach_attr_t& pair : record->attached) {
        if (pair.type == kEquipAttrNone || filled == kLines) {
            continue;
        }
        m_before[filled]->setString(getAttrStr(pair.type));
        setAttrValue(m_before[filled], static_cast<int>(pair.value), true);
        ++filled;
    }
    // Gold washing is offered for a piece that already has an attribute. Without one the choice
    // goes back to silver, so a hidden gold option can't stay selected.
    const bool gold = filled > 0;
    if (PressedButton* option = m_goldOption.get()) {
        option->setVisible(gold);
    }
    m_goldText->setVisible(gold);
    if (gold) {
        for (size_t i = 0; i < filled; ++i) {
            // The row is picked by the number of lines: two attributes use row 1 and stand at
            // 377.9 and 356.8. The tables have four rows, so kLines must not exceed 4. The
            // proposal lines are placed here too, as setResult writes just their text.
            m_before[i]->setPosition(kLinesX, kBeforeY[filled - 1][i]);
            m_after[i]->setPosition(kLinesX, kAfterY[filled - 1][i]);
        }
    } else {
        setOptionSelected(true);
    }
    for (size_t i = filled; i < kLines; ++i) {
        m_before[i]->setString("");
        setAttrValue(m_before[i], kNoValue, true);
    }
    // A proposal still on show is dropped here, so it can't be taken for one of the newly shown
    // piece.
    switchPanel(false);
}

void PnlWashPartLayer::switchPanel(bool showProposal) {
    m_save->setVisible(showProposal);
    m_cancel->setVisible(showProposal);
    m_selection->setVisible(!showProposal);
    // Going back wipes the proposal; going forward leaves the lines as they are, for setResult to
    // fill.
    if (!showProposal) {
        for (LabelTTF* label : m_after) {
            label->setString("");
            setAttrValue(label, kNoValue, false);
        }
    }
}

void PnlWashPartLayer::setResult(const equipment_attach_attr_t* pairs) {
    size_t filled = 0;
    // A null pointer skips the loop, and the code below then blanks all the lines.
    for (size_t i = 0; pairs && i < package_equipment_t::kAttachedSlots; ++i) {
        if (pairs[i].type == kEquipAttrNone) {
            continue;
        }
        m_after[filled]->setString(getAttrStr(pairs[i].type));
        setAttrValue(m_after[filled], static_cast<int>(pairs[i].value), false);
        ++filled;
    }
    for (size_t i = filled; i < kLines; ++i) {
        m_after[i]->setString("");
        setAttrValue(m_after[i], kNoValue, false);
    }
}

void PnlWashPartLayer::setOptionSelected(bool silver) {
    // Both options are set together, so one is selected and the other is not, whichever was
    // tapped.
    if (PressedButton* option = m_silverOption.get()) {
        option->setSelected(silver);
    }
    if (PressedButton* option = m_goldOption.get()) {
        option->setSelected(!silver);
    }
}

bool PnlWashPartLayer::isSilverSelected() const {
    const PressedButton* option = m_silverOption.get();
    // Without a silver option the answer is silver, the same default that loadLayer sets.
    return !option || option->getSelected();
}

void PnlWashPartLayer::onOptionSelect(Node* button) {
    setOptionSelected(button && button->getTag() == kSilverOptionTag);
}

void PnlWashPartLayer::onMoneyText([[maybe_unused]] Node* sender) {
    setOptionSelected(true);
}

void PnlWashPartLayer::onGoldText([[maybe_unused]] Node* sender) {
    setOptionSelected(false);
}

void PnlWashPartLayer::onWash(Node* sender, uint32_t event) {
    // If the delegate refuses the wash, the panel stays on the silver and gold choice.
    if (m_delegate && m_delegate->onWashPartLayerWash(sender, event, isSilverSelected())) {
        switchPanel(true);
    }
}

void PnlWashPartLayer::onSave(Node* sender, uint32_t event) {
    // The panel goes back before the delegate is called, so whatever the delegate then shows on
    // the tab is not overwritten.
    switchPanel(false);
    if (m_delegate) {
        m_delegate->onWashPartLayerSave(sender, event);
    }
}

void PnlWashPartLayer::onCancel(Node* sender, uint32_t event) {
    switchPanel(false);
    if (m_delegate) {
        m_delegate->onWashPartLayerCancel(sender, event);
    }
}

void PnlWashPartLayer::playAction(const char* frameName, Animate* action) {
    // The button waits for the effect; without one the tab goes on at once.
    m_wash->setEnabled(false);
    if (!forge::playOverPiece(m_item, frameName, action, {this, &PnlWashPartLayer::actionOver})) {
        actionOver(nullptr);
    }
}

void PnlWashPartLayer::actionOver([[maybe_unused]] Node* sprite) {
    // Keeps the tab alive if the delegate drops it during the call, since the wash button is used
    // afterwards.
    const Retained<PnlWashPartLayer> self = this;
    if (m_delegate) {
        m_delegate->onWashPartLayerActionPlayOver();
    }
    m_wash->setEnabled(true);
}
