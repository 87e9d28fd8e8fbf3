#pragma once

#include "Community/CmtMap.h"
#include "Engine/Scene/Layer.h"
#include "TownHub.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

#include <vector>

/// The town hub as the map sees it: a layer that notes which panels it was asked to open.
class RecordingTown : public engine::Layer, public TownHub {
public:
    static RecordingTown* create() { return engine::create<RecordingTown>(); }
    bool init() { return Layer::init(); }

    engine::Node* showSubLayerByTag(unsigned tag, ShowSubLayerType) override {
        opened.push_back(tag);
        return nullptr;
    }
    engine::Node* getMenuNode() override { return nullptr; }
    engine::Node* getTaskTips() override { return nullptr; }
    void findRoad() override {}
    void standHero() override {}
    void setRoleShowParameter(engine::Node*, int, int, int) override {}
    engine::Node* makeMovie(int clipId, int) override {
        movies.push_back(clipId);
        return nullptr;
    }
    void setPanelAfterBattle(int) override {}

    std::vector<unsigned> opened;
    std::vector<int> movies;
};

/// A running town scene with the shipped tables and art: a hub stand-in and the map of town 1 on it, the hero a
/// swordsman with a partner in the first seat.
class TownTest : public testing::Test {
protected:
    static constexpr uint32_t kOwnId = 500001;

    TownTest();
    ~TownTest() override;

    /// Builds the map of a town on the hub and plays a frame.
    CmtMap* openTown(unsigned townId = 1);
    /// Steps the game until the hero stands, at most `frames` frames.
    void walkUntilStanding(int frames = 600);
    /// Where a point of the map is on the screen.
    engine::Point onScreen(engine::Point mapPoint) const;

    CapturedLog m_log;
    Stage m_stage;
    RecordingTown* m_town = nullptr;
    CmtMap* m_map = nullptr;
};
