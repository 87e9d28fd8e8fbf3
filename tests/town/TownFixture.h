#pragma once

#include "Community/CmtMap.h"
#include "Engine/Scene/Layer.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/town/RecordingTown.h"

#include <gtest/gtest.h>

#include <vector>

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
