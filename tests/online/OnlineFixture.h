#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Retained.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/SessionEvents.h"
#include "tests/protocol/Bytes.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

/// The connection as the gate sees it: what was written, frame by frame, body bytes included.
class FakeTransport : public OnlineTransport {
public:
    struct Sent {
        int sequence = 0;
        uint16_t cmd = 0;
        uint32_t userId = 0;
        std::vector<char> body;
    };

    bool isOnlineConnected() const override { return connected; }
    int sendDataToOnline(int sequence, uint16_t cmd, const Cmessage* message, uint32_t userId) override;
    void disConnectOnline() override {
        connected = false;
        ++disconnects;
    }

    /// The commands written, in order.
    std::vector<uint16_t> commands() const;

    bool connected = true;
    /// What a write returns; the frame's length when unset.
    std::optional<int> result;
    int disconnects = 0;
    std::vector<Sent> sent;
};

/// The game above the session, as a list of what it was asked to do.
class RecordingEvents : public SessionEvents {
public:
    void enterLoginLayer() override { calls.push_back("enterLoginLayer"); }
    bool hasBattleLayer() const override { return battle; }
    bool hasTownLayer() const override { return town; }
    void stopNetWork(int reason) override;
    void startNetWork() override {
        calls.push_back("startNetWork");
        stopReason = 0;
    }
    int netStopReason() const override { return stopReason; }
    void setNetStopReason(int reason) override { stopReason = reason; }
    void loginToOnlineSucc() override { calls.push_back("loginToOnlineSucc"); }

    void equipmentWashToOnlineSucc(const package_equipment_t& piece) override;
    void equipmentStrengthenToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3) override;
    void equipmentUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t gold) override;
    void equipmentAnimaToOnlineSucc(int value) override;
    void userCheatItemSucc() override { calls.push_back("userCheatItemSucc"); }
    void nerveUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                  uint32_t a6) override;
    void getCDTimeToOnlineSucc(uint32_t kind, uint32_t a2, uint32_t a3) override;
    void cancelCoolDownToOnlineSucc(uint32_t kind, uint32_t gold) override;
    void battleOverToOnlineSucc(uint32_t type, uint32_t result, uint32_t value, std::vector<item_unit_t>* list1,
                                std::vector<item_unit_t>* list2, std::vector<item_unit_t>* list3) override;
    void getCardPrizeToOnlineSucc(item_unit_t* card) override;
    void taskFindRoad(int taskId) override { calls.push_back("taskFindRoad " + std::to_string(taskId)); }
    void partnerExpChange() override { calls.push_back("partnerExpChange"); }

    void showWaiting() override {
        calls.push_back("showWaiting");
        spinner = true;
    }
    void removeWaiting() override { spinner = false; }
    void showTip(std::string_view text) override { tips.emplace_back(text); }
    void showTipList(const std::vector<std::string>& lines) override;
    bool isSessionBoxShown() const override { return !boxes.empty(); }
    void showSessionBox(BoxKind kind, std::string_view text, const Action& ok, const Action& cancel) override;
    void submitExtendData(std::string_view kind, std::string_view data) override;

    struct Box {
        BoxKind kind;
        std::string text;
        Action ok;
        Action cancel;
    };

    bool battle = false;
    bool town = false;
    bool spinner = false;
    int stopReason = 0;
    std::vector<std::string> calls;
    std::vector<std::string> tips;
    std::vector<Box> boxes;
};

/// Listens to notifications by name and keeps each post as a line: the name, then what its payload held.
class NoteLog {
public:
    explicit NoteLog(std::vector<std::string_view> names);
    ~NoteLog();

    /// "NAME", "NAME int 5", "NAME str 5", "NAME dict k=v k=v", "NAME list a b", "NAME reply",
    /// "NAME divination 1.5 10001:4", and for a failed request "NAME failed 506 error 10008" (the cause "error",
    /// "timed-out" or "not-sent", then the result code).
    const std::vector<std::string>& lines() const { return m_lines; }
    /// Runs for every reply payload while it is delivered, with the name it came under.
    std::function<void(std::string_view name, Cmessage* reply)> onReply;

private:
    class Listener;
    std::vector<engine::Retained<Listener>> m_listeners;
    std::vector<std::string> m_lines;
};

/// One request operation and the frame it must send: its command and its body as the protocol lays it out.
struct RequestCase {
    const char* what;
    std::function<int(OnlineManager&)> request;
    uint16_t cmd;
    Bytes body;
};

/// A manager fresh from `init`, writing to a fake connection and answering to recorded events.
class OnlineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Each case's operation sends exactly its one frame and returns the frame's length; `anonymous` frames carry no
    /// user id.
    void expectRequests(std::span<const RequestCase> cases, bool anonymous = false);

    /// A whole reply frame from the server.
    static std::vector<uint8_t> frame(uint16_t cmd, const Bytes& body, uint32_t result = 0);
    void dispatch(uint16_t cmd, const Bytes& body, uint32_t result = 0);
    /// Runs the scheduler for this many game seconds, one frame a tenth of a second.
    void runFor(double seconds);
    bool timeOutArmed() const;
    bool watchdogArmed() const;
    bool heartbeatArmed() const;

    CapturedLog log;
    FakeTransport network;
    RecordingEvents game;
    OnlineManager* online = nullptr;
};
