#pragma once

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

#include <string>
#include <vector>

/// A running scene and a way to play frames, for tests of things that need the stage.
struct Stage {
    engine::Retained<engine::Scene> scene;

    Stage() {
        scene = engine::Scene::create();
        engine::Director::sharedDirector()->runWithScene(scene);
        frames(1);
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::sharedDirector()->drawScene();
        }
    }
};

/// A node that notes its name in a shared journal when it draws, enters, leaves and dies.
class Marker : public engine::Node {
public:
    static Marker* create(std::string name, std::vector<std::string>* journal) {
        auto* marker = engine::make<Marker>();
        marker->m_label = std::move(name);
        marker->m_journal = journal;
        return marker;
    }
    ~Marker() override {
        if (m_journal) {
            m_journal->push_back("~" + m_label);
        }
    }
    void onEnter() override {
        Node::onEnter();
        m_journal->push_back("enter " + m_label);
    }
    void onExit() override {
        Node::onExit();
        m_journal->push_back("exit " + m_label);
    }

protected:
    void draw(engine::DrawList&, const engine::Transform&) override { m_journal->push_back(m_label); }

private:
    std::string m_label;
    std::vector<std::string>* m_journal = nullptr;
};
