#pragma once

#include "Engine/Core/NotificationCenter.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <cstdint>
#include <string_view>

/// The road's scene and recorded connection, with a hero of the first profession.
class HeroTest : public RoadTest {
protected:
    static constexpr uint16_t kTrain = 518;
    static constexpr uint16_t kKeepTraining = 519;
    static constexpr uint16_t kCultivate = 530;
    static constexpr uint16_t kItemCounts = 502;
    static constexpr uint16_t kEatExp = 577;

    HeroTest() {
        hero()->setRoleId(1);
        hero()->resourceId = 1;
    }

    /// Counts the posts of one notification for as long as it lives.
    struct Heard : engine::Object {
        int count = 0;
        void heard() { ++count; }
        ~Heard() override { engine::NotificationCenter::sharedInstance()->removeAllObservers(this); }
    };
    static engine::Retained<Heard> listen(std::string_view name) {
        engine::Retained<Heard> heard = engine::make<Heard>();
        engine::NotificationCenter::sharedInstance()->addObserver(name, {heard.get(), &Heard::heard});
        return heard;
    }

    static HeroData* hero() { return UserData::sharedInstance()->getHero(); }

    /// Adds the panel to the town, as its opener does, and lets it settle.
    template <class Screen>
    Screen* show(Screen* screen) {
        EXPECT_NE(screen, nullptr);
        if (screen) {
            m_town->addChild(screen, 129);
        }
        screen::frames(2);
        return screen;
    }
};
