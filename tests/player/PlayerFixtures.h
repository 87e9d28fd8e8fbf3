#pragma once

#include "Config/GameData.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Object.h"
#include "tests/config/TableFiles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Records the notifications of the names it watches, in the order they were posted.
class PostedNotes : public engine::Object {
public:
    PostedNotes(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            engine::NotificationCenter::sharedInstance()->addObserver(
                name, {this, [this, name] { m_names.emplace_back(name); }});
        }
    }
    ~PostedNotes() override { engine::NotificationCenter::sharedInstance()->removeAllObservers(this); }

    const std::vector<std::string>& names() const { return m_names; }
    void clear() { m_names.clear(); }

private:
    std::vector<std::string> m_names;
};

/// Tables of a few rows each, installed where the game looks them up. Each test runs in a process of its own, so a
/// table stays installed for the rest of the test.
class PlayerTables {
public:
    template <class Table>
    void install(Table*& slot, std::string_view rows) {
        auto* table = new Table;
        EXPECT_TRUE(table->loadFromFile(m_files.write("table" + std::to_string(++m_count) + ".xml", rows)));
        slot = table;
    }

    /// Levels 1 to 3 end at 100, 300 and 700 experience.
    void levels() {
        install(GameData::pLVConf, R"(<LEVEL LV="1" EXP="100"/><LEVEL LV="2" EXP="200"/><LEVEL LV="3" EXP="400"/>)");
    }

private:
    TableFiles m_files;
    int m_count = 0;
};
