#include "Config/ItemConfig.h"

#include "Config/TableRow.h"
#include "Engine/Core/Log.h"

namespace {

constexpr int kKinds = 20;
// The card groups of the exchange screen are tagged this far above the first card of their run.
constexpr uint32_t kPieceTagOffset = 31009;

enum ItemClass { kClassNone = 0, kClassItem = 1, kClassStuff = 3, kClassEquip = 4, kClassOther = 5, kClassCard = 6 };

void readClassData(TableRow& row, item& entry) {
    switch (entry.itemClass()) {
    case kClassItem:
        row.optional("item_type", entry.item_type, 0)
            .optional("effect", entry.effect, 0)
            .optional("last_val", entry.last_val, 0)
            .optional("used", entry.used, 0);
        break;
    case kClassStuff:
    case kClassOther:
        row.optional("effect", entry.effect, 0);
        break;
    case kClassEquip:
        row.required("item_type", entry.item_type)
            .optional("effect", entry.effect, 0)
            .optional("equip_fac", entry.equip_fac, 0.0f)
            .optional("base_hp", entry.base_hp, 0)
            .optional("base_outatt", entry.base_outatt, 0.0f)
            .optional("base_inatt", entry.base_inatt, 0.0f)
            .optional("base_outdef", entry.base_outdef, 0.0f)
            .optional("base_indef", entry.base_indef, 0.0f)
            .optional("base_crit", entry.base_crit, 0.0f)
            .optional("base_defcrit", entry.base_defcrit, 0.0f);
        break;
    case kClassCard:
        row.optional("partnerID", entry.partnerID, 0).optional("effect", entry.effect, 0);
        break;
    case kClassNone:
        engine::log("ITEM: (%d %s %d %d %d)", entry.item_id, entry.item_name.c_str(), entry.price_buy, entry.price_sell,
                    entry.max);
        break;
    default:
        break;
    }
}

} // namespace

ItemConfig::ItemConfig() : ConfigTable("ItemConfig::loadFromFile xmlParseDoc item.xml failded", kNoRootElement) {}

const item* ItemConfig::getItem(uint32_t id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : &found->second;
}

std::vector<uint32_t> ItemConfig::getPartnerPieceVec(uint32_t n) const {
    std::vector<uint32_t> ids;
    for (uint32_t id = n - kPieceTagOffset; m_items.contains(id); ++id) {
        ids.push_back(id);
    }
    return ids;
}

bool ItemConfig::readRows(engine::XmlElement root) {
    m_items.clear();
    for (const engine::XmlElement kind : childrenNamed(root, "ITEMS_KIND")) {
        int kindId = 0;
        TableRow(kind).optional("ID", kindId, 0);
        if (kindId < 0 || kindId >= kKinds) {
            return false;
        }
        for (const engine::XmlElement element : childrenNamed(kind, "ITEM")) {
            item entry;
            TableRow row(element);
            row.required("item_id", entry.item_id)
                .requiredText("item_name", entry.item_name, 63)
                .optionalText("description", entry.description, 255)
                .optional("profession", entry.profession, 0)
                .optional("level", entry.level, 0)
                .optional("quarty", entry.quarty, 1)
                .optional("price_buy", entry.price_buy, 0)
                .optional("price_sell", entry.price_sell, 0)
                .optional("piece_gold", entry.piece_gold, 0)
                .optional("max", entry.max, 1)
                .optional("missionid", entry.missionid, 11);
            if (row.ok()) {
                readClassData(row, entry);
            }
            if (!row.ok()) {
                return false;
            }
            m_items.try_emplace(entry.item_id, std::move(entry));
        }
    }
    return true;
}
