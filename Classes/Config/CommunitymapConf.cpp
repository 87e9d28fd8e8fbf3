/*
 * Reads COMMUNITY and NPCRESOURCE elements in file order into three stores: a vector of towns, a
 * map of NPCs and a map of their looks. A town holds only NPC ids; the caller follows such an id
 * to the NPC record, and that record's ResourceID to the look. Nothing here checks that those
 * links resolve, so a lookup along the way can give null. Bad town fields or a bad look fail the
 * load, while a bad NPC or mission row only cuts its own list short.
 */
#include "Config/CommunitymapConf.h"

#include "Config/TableRow.h"

namespace {

// Passed for names, but also for music, city files and the texts read by appendTexts, so a change
// here touches all of them.
constexpr size_t kNameBytes = 63;
constexpr size_t kFileBytes = 31;

bool appendTexts(engine::XmlElement element, std::string_view child, const char* name, std::vector<std::string>& list) {
    for (const engine::XmlElement each : childrenNamed(element, child)) {
        std::string text;
        if (!TableRow(each).requiredText(name, text, kNameBytes).ok()) {
            return false;
        }
        list.push_back(std::move(text));
    }
    return true;
}

} // namespace

CommunitymapConf::CommunitymapConf()
    : ConfigTable("CommunitymapConf::loadFromFile xmlParseDoc community_config.xml failded",
                  "CommunitymapConf::loadFromFile xmlDocGetRootElement community_config.xml failded") {}

const CommunitymapConf_t* CommunitymapConf::getCommunity(unsigned id) const {
    // A linear scan in file order, so the first town wins if an id is repeated. Town ids are 16
    // bits wide, so an argument above 65535 matches none.
    for (const CommunitymapConf_t& town : m_communities) {
        if (town.id == id) {
            return &town;
        }
    }
    return nullptr;
}

const CommunityNPC_t* CommunitymapConf::getNpc(int id) const {
    const auto found = m_npcs.find(id);
    return found == m_npcs.end() ? nullptr : &found->second;
}

const CmtNPCResource_t* CommunitymapConf::getNpcResource(int id) const {
    const auto found = m_resources.find(id);
    return found == m_resources.end() ? nullptr : &found->second;
}

bool CommunitymapConf::loadPlist(engine::XmlElement element, std::vector<std::string>& list) {
    return appendTexts(element, "PLIST", "name", list);
}

bool CommunitymapConf::loadCommunityBgScene(engine::XmlElement element, std::vector<std::string>& list) {
    return appendTexts(element, "PICTURE", "pic", list);
}

bool CommunitymapConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : root.children()) {
        if (element.name() == "COMMUNITY") {
            // The town is listed before it is read, so a town that fails the load still stands in the list.
            m_communities.emplace_back();
            // The reference to back() stays valid during the call because readCommunity adds
            // nothing to m_communities; growing that vector there could move the town being
            // filled.
            if (!readCommunity(element, m_communities.back())) {
                return false;
            }
        } else if (element.name() == "NPCRESOURCE" && !readResources(element)) {
            return false;
        }
    }
    return true;
}

bool CommunitymapConf::readCommunity(engine::XmlElement element, CommunitymapConf_t& town) {
    const bool ok = TableRow(element)
                        .required("ID", town.id)
                        .required("needLevel", town.needLevel)
                        .requiredText("name", town.name, kNameBytes)
                        .optionalText("music", town.music, kNameBytes)
                        .optionalText("cityFile", town.cityFile, kNameBytes, "Community/city_1.ccbi")
                        .ok();
    if (!ok) {
        return false;
    }
    for (const engine::XmlElement child : element.children()) {
        if (child.name() == "NPCS") {
            readNpcs(child, town);
        } else if (child.name() == "MISSIONS") {
            for (const engine::XmlElement mission : childrenNamed(child, "MISSION")) {
                int id = 0;
                if (!TableRow(mission).required("ID", id).ok()) {
                    // A mission without a usable ID ends this MISSIONS list but not the load: the
                    // ids before it are kept, the rows after it are skipped.
                    break;
                }
                town.missions.push_back(id);
            }
        } else if (child.name() == "BOSS_MISSIONS") {
            std::array<int, 100> numbers{};
            decode_limit_helper(numbers, child, "ID");
            // The numbers are read as pairs of boss mission and unlocking mission, and -1 in the
            // first place ends the list. With 501, 12, 502, -1, -1 the loop stores {501, 12} and
            // {502, -1}, then stops at index 4. A -1 in the second place is kept as a value. The
            // array has room for 50 pairs.
            for (size_t i = 0; i + 1 < numbers.size() && numbers[i] != -1; i += 2) {
                town.bossMissions.push_back({numbers[i], numbers[i + 1]});
            }
        }
    }
    return true;
}

void CommunitymapConf::readNpcs(engine::XmlElement element, CommunitymapConf_t& town) {
    for (const engine::XmlElement each : childrenNamed(element, "NPC")) {
        CommunityNPC_t npc;
        const bool ok = TableRow(each)
                            .required("npcID", npc.npcID)
                            .optional("secretShop", npc.secretShop, 0)
                            .optional("shop", npc.shop, 0)
                            .required("ResourceID", npc.ResourceID)
                            .requiredText("say", npc.say, 255)
                            .requiredText("name", npc.name, kNameBytes)
                            .optionalText("music", npc.music, kNameBytes)
                            .floats("pos", npc.pos)
                            .ok();
        if (!ok) {
            // Unlike a bad look in readResources, a bad NPC row does not fail the load; it drops
            // itself and the rest of this NPCS element.
            return;
        }
        // An NPC id met again is listed for this town too, but the map keeps the first record
        // read, so towns that share an id share that record.
        town.npcs.push_back(npc.npcID);
        m_npcs.try_emplace(npc.npcID, std::move(npc));
    }
}

bool CommunitymapConf::readResources(engine::XmlElement element) {
    for (const engine::XmlElement each : childrenNamed(element, "NPC")) {
        CmtNPCResource_t resource;
        const bool ok = TableRow(each)
                            .required("ResourceID", resource.ResourceID)
                            .requiredText("roleFile", resource.roleFile, kFileBytes)
                            .requiredText("headImage", resource.headImage, kFileBytes)
                            .requiredText("resFile", resource.resFile, kFileBytes)
                            .requiredText("plistFile", resource.plistFile, kFileBytes)
                            .floats("contentSize", resource.contentSize)
                            .floats("offPos", resource.offPos)
                            .required("frameStart", resource.frameStart)
                            .required("frameCount", resource.frameCount)
                            .ok();
        if (!ok) {
            return false;
        }
        // The first look read for a ResourceID stays; a later one with the same id is ignored.
        m_resources.try_emplace(resource.ResourceID, std::move(resource));
    }
    return true;
}
