#pragma once

#include "Engine/Scene/Layer.h"
#include "Network/OnlineTransport.h"
#include "TownHub.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

/// The connection, as the commands written to it and each one's body words.
class RoadLine : public OnlineTransport {
public:
    struct Sent {
        uint16_t cmd = 0;
        std::vector<uint32_t> words;
    };
    bool isOnlineConnected() const override { return true; }
    int sendDataToOnline(int sequence, uint16_t cmd, const Cmessage* message, uint32_t userId) override;
    void disConnectOnline() override {}

    std::vector<uint16_t> commands() const;

    std::vector<Sent> sent;
};

/// A town as the flow sees it: it notes the panels it opens and the walks it starts.
class RoadTown : public engine::Layer, public TownHub {
public:
    static RoadTown* create() { return engine::create<RoadTown>(); }
    bool init() { return Layer::init(); }

    engine::Node* showSubLayerByTag(unsigned tag, ShowSubLayerType) override {
        opened.push_back(tag);
        return nullptr;
    }
    engine::Node* getMenuNode() override { return nullptr; }
    engine::Node* getTaskTips() override { return nullptr; }
    void findRoad() override { ++walks; }
    void standHero() override {}
    void setRoleShowParameter(engine::Node*, int, int, int) override {}
    engine::Node* makeMovie(int, int) override { return nullptr; }
    void setPanelAfterBattle(int) override {}

    std::vector<unsigned> opened;
    int walks = 0;
};

/// A running scene with the shipped tables and art, a recorded connection, and a town registered with the flow.
class RoadTest : public testing::Test {
protected:
    RoadTest();
    ~RoadTest() override;

    /// Taps a node where the player sees it.
    static void tap(engine::Node* node);
    /// Whether a visible node under `node` shows the text.
    static bool shows(engine::Node* node, const std::string& text);

    CapturedLog m_log;
    Stage m_stage;
    RoadLine m_line;
    RoadTown* m_town = nullptr;
};
