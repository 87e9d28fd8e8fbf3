#include "tests/online/OnlineFixture.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Scheduler.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/ProtoHead.h"
#include "Network/Protocol/Records.h"
#include "Network/RequestFailure.h"
#include "Player/DivinationOutcome.h"

#include <algorithm>

int FakeTransport::sendDataToOnline(int sequence, uint16_t cmd, const Cmessage* message, uint32_t userId) {
    // A refused send leaves no trace, so an empty list of sent frames also proves that nothing
    // slipped through while disconnected.
    if (!connected) {
        return -1;
    }
    Sent frame{sequence, cmd, userId, {}};
    byte_array_t writer;
    // A request without a message is valid and is recorded with an empty body.
    if (message) {
        message->write_to_buf(writer);
        frame.body.assign(writer.get_data(), writer.get_data() + writer.get_pos());
    }
    // Worked out before the frame is moved into the list, because its body is gone afterwards.
    const int length = static_cast<int>(kProtoHeadLength + frame.body.size());
    sent.push_back(std::move(frame));
    // A preset result replaces the length, which lets a test make a send look failed; the frame is
    // recorded all the same.
    return result.value_or(length);
}

std::vector<uint16_t> FakeTransport::commands() const {
    std::vector<uint16_t> list;
    for (const Sent& frame : sent) {
        list.push_back(frame.cmd);
    }
    return list;
}

void RecordingEvents::stopNetWork(int reason) {
    calls.push_back(engine::format("stopNetWork %d", reason));
    // Keeps the first reason only. 0 means none yet, so later stops appear in the calls but do not
    // replace it.
    if (stopReason == 0) {
        stopReason = reason;
    }
}

void RecordingEvents::equipmentWashToOnlineSucc(const package_equipment_t& piece) {
    calls.push_back(engine::format("equipmentWashToOnlineSucc %u %u", piece.unique_id, piece.item_id));
}

void RecordingEvents::equipmentStrengthenToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3) {
    calls.push_back(engine::format("equipmentStrengthenToOnlineSucc %u %u %u", a1, a2, a3));
}

void RecordingEvents::equipmentUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t gold) {
    calls.push_back(engine::format("equipmentUpgradeToOnlineSucc %u %u %u %u", a1, a2, a3, gold));
}

void RecordingEvents::equipmentAnimaToOnlineSucc(int value) {
    calls.push_back(engine::format("equipmentAnimaToOnlineSucc %d", value));
}

void RecordingEvents::nerveUpgradeToOnlineSucc(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                               uint32_t a6) {
    calls.push_back(engine::format("nerveUpgradeToOnlineSucc %u %u %u %u %u %u", a1, a2, a3, a4, a5, a6));
}

void RecordingEvents::getCDTimeToOnlineSucc(uint32_t kind, uint32_t a2, uint32_t a3) {
    calls.push_back(engine::format("getCDTimeToOnlineSucc %u %u %u", kind, a2, a3));
}

void RecordingEvents::cancelCoolDownToOnlineSucc(uint32_t kind, uint32_t gold) {
    calls.push_back(engine::format("cancelCoolDownToOnlineSucc %u %u", kind, gold));
}

namespace {

std::string describe(const std::vector<item_unit_t>* list) {
    // A missing list and an empty one stay distinguishable: "none" against "[]".
    if (!list) {
        return "none";
    }
    std::string text = "[";
    for (const item_unit_t& unit : *list) {
        // The text is longer than its opening bracket once an item is in, so the space goes
        // between items only, as in "[10002:1 2:5]".
        text += engine::format("%s%u:%u", text.size() > 1 ? " " : "", unit.item_id, unit.count);
    }
    return text + "]";
}

} // namespace

void RecordingEvents::battleOverToOnlineSucc(uint32_t type, uint32_t result, uint32_t value,
                                             std::vector<item_unit_t>* list1, std::vector<item_unit_t>* list2,
                                             std::vector<item_unit_t>* list3) {
    calls.push_back(engine::format("battleOverToOnlineSucc %u %u %u ", type, result, value) + describe(list1) + " " +
                    describe(list2) + " " + describe(list3));
}

void RecordingEvents::getCardPrizeToOnlineSucc(item_unit_t* card) {
    // The card is read without a check, so the manager must pass a real one.
    calls.push_back(engine::format("getCardPrizeToOnlineSucc %u:%u", card->item_id, card->count));
}

void RecordingEvents::showTipList(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        // Joins the lines of one call with a bar, so "a" and "b" become the single tip "a|b" and
        // each call adds one entry.
        joined += (joined.empty() ? "" : "|") + line;
    }
    tips.push_back(joined);
}

void RecordingEvents::showSessionBox(BoxKind kind, std::string_view text, const Action& ok, const Action& cancel) {
    // Both actions are kept with the box, so a test can later press either button itself.
    boxes.push_back({kind, std::string(text), ok, cancel});
}

void RecordingEvents::submitExtendData(std::string_view kind, std::string_view data) {
    calls.push_back("submitExtendData " + std::string(kind) + " " + std::string(data));
}

// Hears one note name and writes a line for each posting. It holds its log by reference and so
// must be off the notification center before that log is gone.
class NoteLog::Listener : public engine::Object {
public:
    Listener(NoteLog& log, std::string_view name) : m_log(log), m_name(name) {}

    // Finds out the kind of payload by trying one cast after another; the first match decides the
    // wording. A null payload fails them all and leaves the bare name.
    void heard(engine::Object* payload) {
        std::string line = m_name;
        if (auto* reply = dynamic_cast<NotificeObject*>(payload)) {
            line += " reply";
            // Runs while the note is still being delivered and before its line is stored, so a
            // test can inspect the message itself and not just the word "reply".
            if (m_log.onReply) {
                m_log.onReply(m_name, reply->msg);
            }
        } else if (auto* outcome = dynamic_cast<DivinationOutcome*>(payload)) {
            line += engine::format(" divination %.1f", static_cast<double>(outcome->multiplier));
            for (const item_unit_t& item : outcome->items) {
                line += engine::format(" %u:%u", item.item_id, item.count);
            }
        } else if (auto* number = dynamic_cast<engine::Integer*>(payload)) {
            line += engine::format(" int %d", number->getValue());
        } else if (auto* text = dynamic_cast<engine::String*>(payload)) {
            line += " str " + text->getText();
        } else if (auto* dictionary = dynamic_cast<engine::Dictionary*>(payload)) {
            line += " dict";
            for (const auto& entry : *dictionary) {
                // An entry that is not a string is written as "?", so its key still shows up in
                // the line.
                const auto* value = dynamic_cast<const engine::String*>(entry.value.get());
                line += " " + entry.key + "=" + (value ? value->getText() : "?");
            }
        } else if (auto* array = dynamic_cast<engine::Array*>(payload)) {
            line += " list";
            for (size_t index = 0; index < array->size(); ++index) {
                const auto* value = array->at<engine::String>(index);
                line += " " + (value ? value->getText() : "?");
            }
        } else if (auto* failure = dynamic_cast<RequestFailure*>(payload)) {
            // Indexed by the numeric value of the cause, so these texts must follow the order of
            // that enumeration, and a new cause needs a new text here.
            static constexpr const char* kCauses[] = {"error", "timed-out", "not-sent"};
            line += engine::format(" failed %u %s %u", failure->command, kCauses[static_cast<int>(failure->cause)],
                                   failure->errorCode);
        } else if (payload) {
            line += " other";
        }
        m_log.m_lines.push_back(line);
    }

private:
    NoteLog& m_log;
    std::string m_name;
};

NoteLog::NoteLog(std::vector<std::string_view> names) {
    for (std::string_view name : names) {
        // The listener refers to this very log, so a NoteLog has to stay at its address for as
        // long as it is registered.
        engine::Retained<Listener> listener = engine::make<Listener>(*this, name);
        engine::NotificationCenter::sharedInstance()->addObserver(name, {listener.get(), &Listener::heard});
        // Holds the listener until the destructor has taken it off the center.
        m_listeners.push_back(listener);
    }
}

NoteLog::~NoteLog() {
    for (const auto& listener : m_listeners) {
        // Without this, a note posted after the test's log is gone would write into a dead object.
        engine::NotificationCenter::sharedInstance()->removeAllObservers(listener.get());
    }
}

void OnlineTest::SetUp() {
    online = OnlineManager::sharedManager();
    // The manager is shared but the fakes belong to this fixture, so they are set anew for each
    // test.
    online->setTransport(&network);
    online->setSessionEvents(&game);
}

void OnlineTest::TearDown() {
    // Done while the fixture's members still exist, so the manager never outlives the transport
    // and events it points to.
    OnlineManager::purgeManager();
    engine::drainAutoreleasePool();
}

std::vector<uint8_t> OnlineTest::frame(uint16_t cmd, const Bytes& body, uint32_t result) {
    cli_proto_head_t head;
    // The length in the header covers header and body together.
    head.len = static_cast<uint32_t>(kProtoHeadLength + body.size());
    head.cmd = cmd;
    head.user_id = 4242;
    head.seq_num = 1;
    head.ret = result;
    std::vector<uint8_t> bytes(kProtoHeadLength);
    head.encode(bytes.data());
    bytes.insert(bytes.end(), body.vector().begin(), body.vector().end());
    return bytes;
}

void OnlineTest::dispatch(uint16_t cmd, const Bytes& body, uint32_t result) {
    const std::vector<uint8_t> bytes = frame(cmd, body, result);
    // The manager gets the whole frame but only the size of its body; passing the frame's size
    // would make it read past the end.
    online->process_Online_CMD(bytes.data(), static_cast<int>(body.size()));
}

void OnlineTest::runFor(double seconds) {
    constexpr float kFrame = 0.1f;
    // Steps of a tenth of a second, so 2.5 seconds are 25 updates and 0.25 are rounded up to 3.
    // The small allowance keeps a rounding error in the sum from adding one more step.
    for (double run = 0; run < seconds - 1e-6; run += kFrame) {
        engine::Scheduler::sharedInstance()->update(kFrame);
    }
}

namespace {

bool armed(OnlineManager* online, void (OnlineManager::*step)(float)) {
    // Builds a tick from the same object and method and asks the scheduler for its equal, so no
    // handle has to be kept.
    return engine::Scheduler::sharedInstance()->isScheduled(engine::Scheduler::Tick(online, step));
}

} // namespace

bool OnlineTest::timeOutArmed() const {
    return armed(online, &OnlineManager::onOnlineTimeOut);
}

bool OnlineTest::watchdogArmed() const {
    return armed(online, &OnlineManager::onNetConnectTimeOut);
}

bool OnlineTest::heartbeatArmed() const {
    return armed(online, &OnlineManager::heartbeat);
}

void OnlineTest::expectRequests(std::span<const RequestCase> cases, bool anonymous) {
    for (const RequestCase& test : cases) {
        // Each case starts from an empty list, so exactly one frame must come from its own
        // request.
        network.sent.clear();
        const int result = test.request(*online);
        // A failure here leaves this function and skips the remaining cases, since the lines below
        // need the first frame. The calling test goes on.
        ASSERT_EQ(network.sent.size(), 1U) << test.what;
        // The request must return the length of the full frame: 18 bytes of header and the body,
        // so a body of 4 bytes gives 22.
        EXPECT_EQ(result, static_cast<int>(18 + test.body.size())) << test.what;
        EXPECT_EQ(network.sent[0].cmd, test.cmd) << test.what;
        EXPECT_EQ(network.sent[0].body, test.body.vector()) << test.what;
        // Requests made without a login must carry user id 0 in the header.
        if (anonymous) {
            EXPECT_EQ(network.sent[0].userId, 0U) << test.what;
        }
    }
}
