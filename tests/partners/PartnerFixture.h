#pragma once

#include "Config/GameData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

/// The road's scene with partners given to the player: each by id, with a seat (0 for the reserve) and a level.
class PartnerTest : public RoadTest {
protected:
    struct Given {
        int id;
        int seat;
        int level;
    };

    static void givePartners(std::initializer_list<Given> partners) {
        UserData* user = UserData::sharedInstance();
        for (const Given& given : partners) {
            engine::Retained<PartnerData> partner = PartnerData::create(given.id);
            ASSERT_TRUE(partner) << given.id;
            partner->setExp(GameData::getLVExp(given.level));
            partner->setSeat(given.seat);
            if (given.seat == 0) {
                user->reservePartners().push_back(partner);
            } else {
                user->battlePartners()[given.seat] = partner;
            }
        }
    }

    /// Gives the hero the experience of a level, at least.
    static void reachLevel(int level) {
        UserData* user = UserData::sharedInstance();
        if (user->getLV() < level) {
            user->addExp(GameData::getLVExp(level));
        }
    }

    /// The words of the last request of that command; empty when none went out.
    std::vector<uint32_t> lastSent(uint16_t cmd) const {
        for (auto sent = m_line.sent.rbegin(); sent != m_line.sent.rend(); ++sent) {
            if (sent->cmd == cmd) {
                return sent->words;
            }
        }
        return {};
    }

    size_t countSent(uint16_t cmd) const {
        return static_cast<size_t>(
            std::ranges::count_if(m_line.sent, [cmd](const RoadLine::Sent& sent) { return sent.cmd == cmd; }));
    }
};
