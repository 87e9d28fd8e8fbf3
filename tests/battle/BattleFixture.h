#pragma once

#include "Config/GameData.h"
#include "Engine/Core/Random.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/ResourcesManager.h"

#include <gtest/gtest.h>

#include <optional>

constexpr int kFirstStage = 11;
constexpr int kSwordsman = 1;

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
