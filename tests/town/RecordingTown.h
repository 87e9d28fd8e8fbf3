#pragma once

#include "Engine/Scene/Layer.h"
#include "TownHub.h"

#include <vector>

/// The town hub as its panels see it: a layer that notes the panels it was asked to open, the clips and the walks.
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
    void findRoad() override { ++walks; }
    void standHero() override {}
    engine::Node* makeMovie(int clipId, int) override {
        movies.push_back(clipId);
        return nullptr;
    }
    void setPanelAfterBattle(int) override {}

    std::vector<unsigned> opened;
    std::vector<int> movies;
    int walks = 0;
};
