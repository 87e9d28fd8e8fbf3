/*
 * Shows a role's standing picture, level, fighting strength, experience and worn equipment.
 * setHeroData stores the role and refreshHeroData redraws everything from it, attributes first and
 * then the equipment buttons. Taps lead on from there: a piece opens its tip, and the upgrade
 * button opens the pill panel for the same role. The role is fetched from m_role and checked for
 * null on each use, so a tap after it has gone is harmless to the tip.
 */
#include "Community/Hero/PnlHeroInfoLayer.h"

#include "Community/Hero/HeroFigures.h"
#include "Community/Hero/PnlExpMedicineLayer.h"
#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/EquipTips.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kSlotButtonsBelow = 5;
/// The standing picture's point that sits on the holder's origin, in points above its bottom.
constexpr float kStandHeight = 122.5f;
constexpr uint32_t kLastProfession = 3;

} // namespace

// Replaces the placeholder sprite in the holder with a progress bar drawn from that same sprite.
// When holder or sprite is absent m_expBar stays empty, and showAttrbuite leaves the bar out.
TouchLayer* PnlHeroInfoLayer::loadLayer() {
    setPrority(priority::kScreen);
    Node* holder = getChildByTag(kExpHolderTag);
    auto* place = holder ? holder->getChildByTag<Sprite>(kExpPlaceTag) : nullptr;
    if (place) {
        ProgressTimer* bar = ProgressTimer::create(place);
        bar->setType(ProgressTimer::Type::Bar);
        // Midpoint 0 and a change rate of 1 across and 0 upwards make the bar grow from the left
        // at full height.
        bar->setMidpoint({0, 0});
        bar->setBarChangeRate({1, 0});
        // Anchor and position are copied while the sprite is still in the holder; it is removed
        // afterwards, so that it does not show full behind the bar.
        bar->setAnchorPoint(place->getAnchorPoint());
        bar->setPosition(place->getPosition());
        place->removeFromParent();
        holder->addChild(bar, 0);
        m_expBar = bar;
    }
    if (m_exp->getParent()) {
        m_exp->getParent()->reorderChild(m_exp, 1);
    }
    return this;
}

void PnlHeroInfoLayer::setHeroData(RoleData* role) {
    m_role = role;
    refreshHeroData();
}

void PnlHeroInfoLayer::refreshHeroData() {
    showAttrbuite();
    createUserItem();
}

// Without a role the labels keep their last contents, whereas createUserItem empties the slots in
// that case.
void PnlHeroInfoLayer::showAttrbuite() {
    RoleData* role = m_role.get();
    if (!role) {
        return;
    }
    role->refreshBaseAttr();
    // Ids 1 to 3 are the hero, whose name comes from the user data; a partner brings its own.
    const bool hero = role->getRoleId() >= 1 && role->getRoleId() <= kLastProfession;
    m_name->setString(hero ? UserData::sharedInstance()->getRoleName() : role->base.name);
    if (const std::string profession = HeroFigures::professionText(*role); !profession.empty()) {
        m_profession->setString(profession);
    }
    m_hero->removeAllChildren();
    Sprite* stand = Sprite::create(engine::format("standby/sprite_%d.png", static_cast<int>(role->resourceId)));
    const float height = stand->getContentSize().height;
    // The anchor is a fraction of the picture's height: at 245 points, 122.5 / 245 gives 0.5.
    // Pictures of different heights thus stand on the same point, and a height of 0 avoids the
    // division.
    stand->setAnchorPoint({0.5f, height > 0 ? kStandHeight / height : 0});
    m_hero->addChild(stand);
    m_level->setString(engine::format("LV.%d", role->getLV()));
    m_fightPoint->setString(engine::format("%d", role->getFightPoint()));
    if (ProgressTimer* bar = m_expBar.get()) {
        bar->setPercentage(HeroFigures::expPercent(role->getExp()));
    }
    m_exp->setString(HeroFigures::expText(role->getExp(), role->getLV()));
}

// Clears the slots before looking at the role, so that pieces of an earlier role do not remain.
void PnlHeroInfoLayer::createUserItem() {
    for (const Retained<Sprite>& place : m_slots) {
        place->removeAllChildren();
    }
    RoleData* role = m_role.get();
    if (!role) {
        return;
    }
    for (const auto& [slot, piece] : role->equipment()) {
        // Slots count from 1 and the array from 0, so slot 1 goes to m_slots[0]; a slot below 1
        // has no place and is skipped.
        Sprite* place = slot >= 1 ? m_slots[static_cast<size_t>(slot - 1)] : nullptr;
        const item* row = piece.item_id != 0 ? GameData::getItem(piece.item_id) : nullptr;
        if (!place || piece.item_id == 0) {
            continue;
        }
        // A piece without an item row still gets a button, in frame 1.
        BagItemButton* button =
            BagItemButton::create(engine::format("public/public_frame_%d.png", row ? row->quarty : 1).c_str(),
                                  getPrority() - kSlotButtonsBelow);
        // The tag carries the slot number, from which onEquipInfo finds the piece again.
        button->setTag(slot);
        button->setImage(engine::format("item_%d.png", static_cast<int>(piece.item_id)).c_str(), 1);
        button->setEndCallback({this, &PnlHeroInfoLayer::onEquipInfo});
        const Size size = place->getContentSize();
        button->setPosition(size.width / 2, size.height / 2);
        place->addChild(button);
    }
}

// Looks the piece up afresh by the button's tag, so the tip shows what is worn now and not what
// was worn when the button was made.
void PnlHeroInfoLayer::onEquipInfo(Node* button) {
    RoleData* role = m_role.get();
    // A slot that has emptied since its buttons were made shows no tip.
    const package_equipment_t* piece = role ? role->equipmentAt(button->getTag()) : nullptr;
    if (!piece || piece->item_id == 0) {
        return;
    }
    EquipTips* tip = EquipTips::create();
    tip->setEquipInfo(role, *piece, EquipTips::kWornUnload, button, true);
    KvTipsLayer* holder = KvTipsLayer::create();
    holder->setTips(tip, nullptr);
    holder->setPrority(priority::kWindow);
    KvTopLayer::getInstance()->addChild(holder);
}

void PnlHeroInfoLayer::onUpgrade() {
    KvTopLayer* top = KvTopLayer::getInstance();
    // The panel gets its role before it is added to the top layer, and nothing happens when it
    // cannot be opened.
    if (PnlExpMedicineLayer* pills = PnlExpMedicineLayer::open(top)) {
        pills->setRoleID(m_role.get());
        top->addChild(pills);
    }
}
