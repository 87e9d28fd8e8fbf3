#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <string>
#include <vector>

struct storeItemInfo_t {
    int itemId = 0;
    int count = 0;
    int price = 0;
};

/// The secret shop's goods by level, from which a visit draws its offers at random.
class MagicStoreConf : public ConfigTable {
public:
    static constexpr int kMaxRows = 500;
    static constexpr int kLevels = 30;
    static constexpr int kOffers = 6;

    MagicStoreConf();

    bool loadFromFile(const std::string& path) { return ConfigTable::loadFromFile(path); }
    /// Draws up to six offers with different items from the five levels below the tier's; -1 when they have none.
    int getRandStoreArray(int tier, std::array<storeItemInfo_t, kOffers>& out, int& count) const;

    int rowCount() const { return static_cast<int>(m_rows.size()); }

private:
    struct Row {
        storeItemInfo_t info;
        int level = 0;
    };

    bool readRows(engine::XmlElement root) override;
    void clearRows() override {
        m_rows.clear();
        m_levelStart = {};
    }
    bool readsCipher() const override { return false; }

    std::vector<Row> m_rows;
    /// The first row of each level, and past the last level the row count.
    std::array<int, kLevels + 1> m_levelStart{};
};
