/*
 * Keeps the bag: items, materials and cards as stacks under their record keys, equipment as single
 * pieces under unique ids. The ten-thousands of an item id select both the map and the
 * notification, so callers need not know where an item is stored. The set methods replace a whole
 * map, while the increase and reduce methods adjust single entries. The static pair posts nothing
 * itself; the bag methods around it post the note after the write, so an observer reads the new
 * contents.
 */
#include "Engine/Core/NotificationCenter.h"
#include "Notifications.h"
#include "Player/UserData.h"

#include <algorithm>
#include <string_view>

namespace {

// The item class is the id's ten-thousands.
constexpr uint32_t kClassDivisor = 10000;
constexpr uint32_t kClassItem = 1;
constexpr uint32_t kClassMaterial = 2;
constexpr uint32_t kClassRareMaterial = 3;
constexpr uint32_t kClassEquipment = 4;
constexpr uint32_t kClassCard = 6;

// Integer division drops the lower digits: 10055 gives 1, 29999 gives 2, and an id below 10000
// gives 0, which has no map.
uint32_t classOf(uint32_t itemId) {
    return itemId / kClassDivisor;
}

/// The note of the map that holds a class, or empty.
std::string_view noteOfClass(uint32_t itemClass) {
    // These cases must agree with those of itemMapOfClass, or a changed map would be announced
    // under another map's note. Classes 2 and 3 share one map and so one note.
    switch (itemClass) {
    case kClassItem:
        return note::BAGITEMCHANGE_NOTE;
    case kClassMaterial:
    case kClassRareMaterial:
        return note::BAGSTUFFCHANGE_NOTE;
    case kClassCard:
        return note::BAGCARDCHANGE_NOTE;
    default:
        return {};
    }
}

void fill(UserData::ItemMap& map, const std::vector<package_item_t>& records) {
    map.clear();
    for (const package_item_t& record : records) {
        // Of two records with the same key the later one wins; their counts are not added up.
        map[record.key] = record;
    }
}

} // namespace

UserData::ItemMap* UserData::itemMapOfClass(uint32_t itemClass) {
    // as_const picks the const overload; without it this method would call itself without end. The
    // cast may drop const again because the object is not const here.
    return const_cast<ItemMap*>(std::as_const(*this).itemMapOfClass(itemClass));
}

const UserData::ItemMap* UserData::itemMapOfClass(uint32_t itemClass) const {
    switch (itemClass) {
    case kClassItem:
        return &m_bagItems;
    case kClassMaterial:
    case kClassRareMaterial:
        return &m_bagStuff;
    case kClassCard:
        return &m_bagCards;
    default:
        // Equipment ends here too, as its map holds another record type, so class 4 must be
        // handled apart.
        return nullptr;
    }
}

void UserData::setBagItems(const std::vector<package_item_t>& records) {
    fill(m_bagItems, records);
    engine::postNotification(note::BAGITEMCHANGE_NOTE);
}

void UserData::setBagCards(const std::vector<package_item_t>& records) {
    fill(m_bagCards, records);
    engine::postNotification(note::BAGCARDCHANGE_NOTE);
}

void UserData::setBagStuff(const std::vector<package_item_t>& records) {
    fill(m_bagStuff, records);
    engine::postNotification(note::BAGSTUFFCHANGE_NOTE);
}

void UserData::setEquips(const std::vector<package_equipment_t>& pieces) {
    m_bagEquips.clear();
    for (const package_equipment_t& piece : pieces) {
        m_bagEquips[piece.unique_id] = piece;
    }
    engine::postNotification(note::BAGEQUIPCHANGE_NOTE);
}

void UserData::increase(ItemMap& map, const package_item_t& record) {
    // try_emplace leaves a known entry untouched and only its count grows: 3 held and 2 added make
    // 5, while its other fields keep their old values.
    const auto [entry, added] = map.try_emplace(record.key, record);
    if (!added) {
        entry->second.count += record.count;
    }
}

void UserData::increaseBag(const package_item_t& record) {
    // Class 3 materials only ever come with the whole bag.
    const uint32_t itemClass = classOf(record.item_id);
    if (itemClass != kClassItem && itemClass != kClassMaterial && itemClass != kClassCard) {
        return;
    }
    // The filter above passes only classes that have a map, so the pointer is not null.
    increase(*itemMapOfClass(itemClass), record);
    engine::postNotification(noteOfClass(itemClass));
}

// The key alone finds the entry and the item id is not compared; an unknown key changes nothing.
void UserData::reduce(ItemMap& map, uint32_t key, uint32_t, uint32_t count) {
    const auto entry = map.find(key);
    if (entry == map.end()) {
        return;
    }
    // Taking more than is there takes the entry, never wraps its count round.
    if (entry->second.count <= count) {
        map.erase(entry);
    } else {
        entry->second.count -= count;
    }
}

void UserData::reduceBag(uint32_t key, uint32_t itemId, uint32_t count) {
    const uint32_t itemClass = classOf(itemId);
    if (itemClass == kClassEquipment) {
        // For equipment the key is the unique id, and the count plays no part because an entry is
        // one piece.
        removeBagEquipItem(static_cast<int>(key));
        return;
    }
    if (ItemMap* map = itemMapOfClass(itemClass)) {
        reduce(*map, key, itemId, count);
        engine::postNotification(noteOfClass(itemClass));
    }
}

void UserData::removeBagItemByID(int itemId) {
    const auto id = static_cast<uint32_t>(itemId);
    const uint32_t itemClass = classOf(id);
    if (itemClass != kClassItem && itemClass != kClassMaterial && itemClass != kClassCard) {
        return;
    }
    const ItemMap& map = *itemMapOfClass(itemClass);
    // The map is ordered by key, so among several stacks of the item the one with the lowest key
    // is used.
    const auto first = std::ranges::find_if(map, [id](const auto& entry) { return entry.second.item_id == id; });
    if (first != map.end()) {
        // The key is passed by value, so the call may erase the entry when its last one is taken;
        // the iterator must not be used after it.
        reduceBag(first->first, id, 1);
    }
}

void UserData::addBagEquipItem(const package_equipment_t& piece) {
    m_bagEquips[piece.unique_id] = piece;
    ++bagUsed;
    engine::postNotification(note::BAGSIZECHANGE_NOTE);
    engine::postNotification(note::BAGEQUIPCHANGE_NOTE);
}

void UserData::removeBagEquipItem(int uniqueId) {
    // The place stays counted until the server sends the bag again.
    if (m_bagEquips.erase(static_cast<uint32_t>(uniqueId)) > 0) {
        engine::postNotification(note::BAGEQUIPCHANGE_NOTE);
    }
}

uint32_t UserData::getItemCount(unsigned itemId) const {
    if (classOf(itemId) == kClassEquipment) {
        return static_cast<uint32_t>(
            std::ranges::count_if(m_bagEquips, [itemId](const auto& entry) { return entry.second.item_id == itemId; }));
    }
    const ItemMap* map = itemMapOfClass(classOf(itemId));
    if (!map) {
        return 0;
    }
    // One item may lie in several stacks: records of 3 and 4 give 7.
    uint32_t total = 0;
    for (const auto& [key, record] : *map) {
        if (record.item_id == itemId) {
            total += record.count;
        }
    }
    return total;
}

bool UserData::existMedicine(int) const {
    return false;
}
