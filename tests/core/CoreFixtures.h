/*
 * Stands in for the town and battle layers so that game flow can be tested without their real
 * scenes. Both fakes are real engine layers, so they can be put on stage, and they answer the hub
 * interfaces by counting calls or storing arguments in public fields that a test reads afterwards.
 * Nothing resets those fields, so a test that needs fresh counts makes a new fake.
 */
#pragma once

#include "BattleHub.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Node.h"
#include "TownHub.h"

#include <array>
#include <utility>
#include <vector>

/// A town hub that records what the flow asks of it.
class FakeTown : public engine::Layer, public TownHub {
public:
    explicit FakeTown(bool fromBattleFlag = false) : fromBattle(fromBattleFlag) {}

    void onEnter() override {
        engine::Layer::onEnter();
        ++enters;
    }

    engine::Node* showSubLayerByTag(unsigned tag, ShowSubLayerType how) override {
        opened.emplace_back(tag, how);
        // As the hub does: the panel goes into the panel container under its menu tag.
        lastPanel = engine::Node::create();
        addChild(lastPanel.get(), 0, static_cast<int32_t>(tag));
        return lastPanel.get();
    }
    // The town is its own menu node, so panels added by showSubLayerByTag() are found by tag among
    // its children.
    engine::Node* getMenuNode() override { return this; }
    engine::Node* getTaskTips() override { return tips.get(); }
    void findRoad() override { ++walks; }
    void standHero() override { ++stands; }
    engine::Node* makeMovie(int clipId, int clipState) override {
        movies.emplace_back(clipId, clipState);
        return engine::Node::create();
    }
    void setPanelAfterBattle(int tag) override { panelAfterBattle = tag; }

    bool fromBattle = false;
    int enters = 0;
    int walks = 0;
    int stands = 0;
    int panelAfterBattle = 0;
    std::vector<std::pair<unsigned, int>> opened;
    std::vector<std::pair<int, int>> movies;
    engine::Retained<engine::Node> lastPanel;
    engine::Retained<engine::Node> tips = engine::Node::create();
};

/// A battle layer that records how the battle ended.
class FakeBattle : public engine::Layer, public BattleHub {
public:
    explicit FakeBattle(int mission = 0) : missionId(mission) {}

    void onEnter() override {
        engine::Layer::onEnter();
        ++enters;
    }

    void battleRestart() override { ++restarts; }
    engine::Node* getMapLayer() override { return mapLayer.get(); }
    // Stores the caller's pointers as they come, so they may be followed only while the caller's
    // items exist.
    void onGetCardPrize(item_unit_t* card) override { cards.push_back(card); }
    void onBattleWin(int type, unsigned value, std::vector<item_unit_t>* prizes, std::vector<item_unit_t>* cardList,
                     std::vector<item_unit_t>* extra) override {
        // Notes whether each list was given, not what it held, so a record stays valid after the
        // lists are gone. A win of type 1 and value 9 without an extra list becomes {1, 9, true,
        // true, false}.
        wins.push_back({type, static_cast<int>(value), prizes != nullptr, cardList != nullptr, extra != nullptr});
    }
    void onBattleLose(int type) override { losses.push_back(type); }
    void onDivination() override { ++divinations; }
    void onTowerBattleWin(std::vector<item_unit_t>* /*prizes*/) override { ++towerWins; }
    void onTowerBattleLose() override { ++towerLosses; }

    struct Win {
        int type;
        int value;
        bool prizes;
        bool cards;
        bool extra;
        // Lets a test compare a whole list of wins with the expected one in a single check.
        bool operator==(const Win&) const = default;
    };

    int missionId = 0;
    int enters = 0;
    int restarts = 0;
    int divinations = 0;
    int towerWins = 0;
    int towerLosses = 0;
    std::vector<item_unit_t*> cards;
    std::vector<Win> wins;
    std::vector<int> losses;
    engine::Retained<engine::Node> mapLayer = engine::Node::create();
};
