#pragma once

#include "Config/GameData.h"
#include "Controlls/ProgressLayer.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Director.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/ResourcesManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

constexpr int kFirstStage = 11;
constexpr int kSwordsman = 1;

/// Plays frames while the preloading screen over a battle reads its sheets, until it has built the fight and gone.
inline void playThroughPreloading(const engine::Node* battle) {
    // Two frames a sheet and the second that the full bar stays, with room to spare.
    constexpr int kMostFrames = 600;
    const auto preloading = [battle] {
        const auto& children = battle->getChildren();
        return std::any_of(children.begin(), children.end(), [](const auto& child) {
            return dynamic_cast<const ProgressLayer*>(child.get()) != nullptr;
        });
    };
    for (int frame = 0; frame < kMostFrames && preloading(); ++frame) {
        engine::Director::sharedDirector()->drawScene();
    }
    EXPECT_FALSE(preloading()) << "the preloading screen never finished";
}

/// A stage of the shipped tables and art on `Stage`, for a swordsman hero with no skills, medicines or partners, on
/// a pinned seed.
template <class Stage>
class SwordsmanBattle : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        static const bool loaded = GameData::loadAllConf() && ResourcesManager::sharedInstance()->initResources();
        ASSERT_TRUE(loaded);
        engine::pinRandomSeed(7);
        engine::seedRandom();
        UserData* user = UserData::sharedInstance();
        user->getHero()->setRoleId(kSwordsman);
        user->getHero()->resourceId = kSwordsman;
        user->battleSkills = {0, 0, 0};
        user->medicineCount = 0;
        user->battlePartners().clear();
    }
    void TearDown() override {
        this->scene->removeAllChildren();
        engine::pinRandomSeed(std::nullopt);
        Stage::TearDown();
    }
};
