#pragma once

#include "Player/PartnerData.h"
#include "tests/road/RoadFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// The road's recorded connection and town, with the player's partners emptied, and pictures of what is shown.
class PartnerTest : public RoadTest {
protected:
    PartnerTest();
    ~PartnerTest() override;

    /// A partner of the shipped table at a level, seated (1 to 3) or in reserve (0).
    static PartnerData* carry(int partnerId, int level, int seat);
    /// The server's answer to a partner list of either kind.
    static void answerList(const std::vector<partner_info_t>& entries);
    /// Puts the node over the town and plays a frame.
    template <class T>
    T* show(T* node) {
        EXPECT_NE(node, nullptr);
        if (node) {
            m_town->addChild(node, 10);
        }
        Stage::frames(1);
        return node;
    }
};

/// The same, drawn on each phone's screen: 960 x 640, 1136 x 640 and 1024 x 768.
class PartnerLooks : public PartnerTest, public testing::WithParamInterface<engine::Size> {
protected:
    PartnerLooks();
    ~PartnerLooks() override;
    void SetUp() override;
    /// Draws the running scene and keeps it under build/shots as "WxH-name.png".
    void shoot(const std::string& name);
};
