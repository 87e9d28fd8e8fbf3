/*
 * Lays out the eight slots and a row of option buttons, one per role. Arrows, page scrolling and
 * option taps all go through selectRole, which keeps the index in range and redraws the marks. A
 * tap on a piece is passed to the delegate together with the role selected at that moment.
 */
#include "Community/Equipment/EquipmentPanel.h"

#include "Config/GameData.h"
#include "Controlls/EquipmentButton.h"
#include "Controlls/PressedButton.h"
#include "Engine/Core/Log.h"

#include <algorithm>

using namespace engine;

namespace {

struct SlotLook {
    const char* frame;
    Point place;
};

// Slot 1 to 8, each where it stands and what its empty frame shows.
const SlotLook kSlotLooks[EquipmentPanel::kSlots] = {
    {"public/public_weapon_frame.png", {50, 250}},   {"public/public_hat_frame.png", {50, 100}},
    {"public/public_clothes_frame.png", {150, 100}}, {"public/public_shoe_frame.png", {350, 100}},
    {"public/public_wrist_frame.png", {250, 100}},   {"public/public_ring_frame.png", {250, 250}},
    {"public/public_amulet_frame.png", {150, 250}},  {"public/public_reserve_frame.png", {350, 250}},
};
constexpr int kPiecePriority = -21;
constexpr int kOptionPriority = -24;
constexpr float kOptionGap = 40;
constexpr float kOptionsMiddle = 202;
constexpr float kOptionsY = 30;

} // namespace

EquipmentPanel* EquipmentPanel::create(const std::vector<int>& roleIds, const std::vector<std::string>& roleNames,
                                       const std::vector<Equipment>& equipment) {
    auto* panel = engine::make<EquipmentPanel>();
    return panel->init(roleIds, roleNames, equipment) ? panel : nullptr;
}

bool EquipmentPanel::init(const std::vector<int>& roleIds, const std::vector<std::string>& roleNames,
                          const std::vector<Equipment>& equipment) {
    m_roleIds = roleIds;
    m_roleNames = roleNames;
    // The pieces drawn are those of the first set; with no sets at all, each slot shows its empty
    // frame.
    const Equipment* shown = equipment.empty() ? nullptr : &equipment.front();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotLook& look = kSlotLooks[slot - 1];
        const auto worn = shown ? shown->find(slot) : Equipment::const_iterator{};
        // The test of shown has to come first: without a set, worn is a default iterator that must
        // not be compared or read.
        const item* row = shown && worn != shown->end() ? GameData::getItem(worn->second.item_id) : nullptr;
        if (!row) {
            Sprite* frame = Sprite::create(look.frame);
            frame->setPosition(look.place);
            addChild(frame);
            continue;
        }
        EquipmentButton* piece = EquipmentButton::create(
            "public/public_bag_frame.png", "public/public_bag_frame_sele.png",
            engine::format("item_%u.png", worn->second.item_id).c_str(),
            engine::format("public/public_frame_%d.png", row->quarty).c_str(), nullptr, nullptr, kPiecePriority);
        piece->setTag(slot);
        piece->setPosition(look.place);
        piece->setEndCallback({this, &EquipmentPanel::onPieceSelect});
        addChild(piece);
    }
    // Centres the row on kOptionsMiddle: three roles start at 202 - 40 * 2 / 2 = 162 and stand at
    // 162, 202 and 242. With no roles the loop does not run and the value goes unused.
    const float first = kOptionsMiddle - kOptionGap * static_cast<float>(roleIds.size() - 1) / 2;
    for (size_t i = 0; i < roleIds.size(); ++i) {
        PressedButton* option =
            PressedButton::create("public/option_empty.png", "public/option_green.png", kOptionPriority, true);
        // The tag carries the role's index, which onOptionSelect recovers by subtracting
        // kFirstOptionTag.
        option->setTag(kFirstOptionTag + static_cast<int>(i));
        option->setPosition(first + kOptionGap * static_cast<float>(i), kOptionsY);
        option->setEndCallback({this, &EquipmentPanel::onOptionSelect});
        addChild(option);
        m_options.emplace_back(option);
    }
    selectRole(0);
    return true;
}

// Out-of-range requests stop at the ends: with three options, -1 becomes 0 and 3 becomes 2. The
// early return also protects the clamp, whose upper bound would be -1 without options, below its
// lower one.
void EquipmentPanel::selectRole(int index) {
    if (m_options.empty()) {
        return;
    }
    m_selectedRole = std::clamp(index, 0, static_cast<int>(m_options.size()) - 1);
    // Every option is set again, not just the two that change, so a tap on the selected option
    // leaves it marked.
    for (size_t i = 0; i < m_options.size(); ++i) {
        if (PressedButton* option = m_options[i].get()) {
            option->setSelected(static_cast<int>(i) == m_selectedRole);
        }
    }
}

void EquipmentPanel::onLeftClick() {
    selectRole(m_selectedRole - 1);
}

// Stops at the last role instead of going round to the first, as selectRole clamps the index.
void EquipmentPanel::onRightClick() {
    selectRole(m_selectedRole + 1);
}

void EquipmentPanel::scrollViewIndex(int index) {
    selectRole(index);
}

void EquipmentPanel::onOptionSelect(Node* button) {
    selectRole(button->getTag() - kFirstOptionTag);
}

// The mark is cleared at once, so a tap reports the piece without leaving it selected. The
// delegate gets the role counted from 0 but the slot counted from 1, as the tag holds it.
void EquipmentPanel::onPieceSelect(Node* button) {
    if (auto* piece = dynamic_cast<PressedButton*>(button)) {
        piece->setSelected(false);
    }
    if (m_delegate) {
        m_delegate->onEquipmentPanelEquipmentSelect(m_selectedRole, button->getTag());
    }
}
