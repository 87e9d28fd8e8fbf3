#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// An elite-boss mission of a town, which opens once the player has cleared the unlocking mission.
struct CmtBossMission {
    int bossMissionId = 0;
    /// -1 when the file names none.
    int unlockMissionId = 0;
};

struct CommunitymapConf_t {
    uint16_t id = 0;
    int needLevel = 0;
    std::string name;
    std::string music;
    std::vector<int> npcs;
    std::vector<int> missions;
    std::vector<CmtBossMission> bossMissions;
    std::string cityFile = "Community/city_1.ccbi";
};

/// A person standing in a town.
struct CommunityNPC_t {
    int npcID = 0;
    int ResourceID = 0;
    std::string name;
    std::string say;
    std::string music;
    int secretShop = 0;
    int shop = 0;
    std::array<float, 2> pos{};
};

/// How an NPC looks.
struct CmtNPCResource_t {
    int ResourceID = 0;
    std::string plistFile;
    std::string resFile;
    std::string roleFile;
    std::string headImage;
    uint16_t frameStart = 0;
    uint16_t frameCount = 0;
    std::array<float, 2> contentSize{};
    std::array<float, 2> offPos{};
};

/// The towns in file order, their NPCs by id and the NPCs' looks by resource id.
class CommunitymapConf : public ConfigTable {
public:
    CommunitymapConf();

    const std::vector<CommunitymapConf_t>& communities() const { return m_communities; }
    const CommunitymapConf_t* getCommunity(unsigned id) const;
    const CommunityNPC_t* getNpc(int id) const;
    const CmtNPCResource_t* getNpcResource(int id) const;

    static bool loadPlist(engine::XmlElement element, std::vector<std::string>& list);
    static bool loadCommunityBgScene(engine::XmlElement element, std::vector<std::string>& list);

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override {
        m_communities.clear();
        m_npcs.clear();
        m_resources.clear();
    }
    bool readCommunity(engine::XmlElement element, CommunitymapConf_t& town);
    void readNpcs(engine::XmlElement element, CommunitymapConf_t& town);
    bool readResources(engine::XmlElement element);

    std::vector<CommunitymapConf_t> m_communities;
    std::map<int, CommunityNPC_t> m_npcs;
    std::map<int, CmtNPCResource_t> m_resources;
};
