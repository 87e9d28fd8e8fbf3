#pragma once

#include "Engine/Scene/NodeSearch.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

/// A bonus window on the town, the claims it sends and the server's answers to them; the hero is a swordsman.
class BonusTest : public RoadTest {
protected:
    static constexpr uint16_t kBonus = 620;

    BonusTest() { UserData::sharedInstance()->getHero()->setRoleId(1); }

    /// Opens the window on the town and forgets what it sent on opening.
    template <class Window>
    Window* openOnTown() {
        Window* window = Window::open(m_town);
        EXPECT_NE(window, nullptr);
        if (window) {
            m_town->addChild(window, 129);
        }
        screen::frames(1);
        m_line.sent.clear();
        return window;
    }

    static size_t countNamed(const char* member) { return screen::every(engine::search::By::Member, member).size(); }

    /// The words of each claim sent: its kind and argument.
    std::vector<std::vector<uint32_t>> claims() const {
        std::vector<std::vector<uint32_t>> words;
        for (const RoadLine::Sent& frame : m_line.sent) {
            if (frame.cmd == kBonus) {
                words.push_back(frame.words);
            }
        }
        return words;
    }

    static void paid(uint32_t kind, uint32_t exchangeId) {
        cli_user_get_platform_bonus_out out;
        out.kind = kind;
        out.exchange_id = exchangeId;
        replied(kBonus, &out);
    }
};
