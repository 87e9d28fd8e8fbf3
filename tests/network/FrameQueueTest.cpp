/*
 * Tests the header's byte layout and the queue that carries frames from the network side to the
 * game. Frames and reports are appended in one order, and a call to bufUpdate() hands them out in
 * that order. The fixture's handler records what it receives, and a test may add a reaction that
 * runs inside the drain. The queue is a shared instance, so it is purged after each test.
 */
#include "Network/CMDProcessor.h"
#include "Network/Protocol/ProtoHead.h"
#include "tests/network/Loopback.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;

namespace {

// The order holds frames as "command/body length" together with reports, while the second list
// holds frame bytes alone, so the indexes of the two can differ.
struct Dispatched {
    std::vector<std::string> order;
    std::vector<std::vector<uint8_t>> frames;
};

class FrameQueue : public testing::Test {
protected:
    void SetUp() override {
        queue = CMDProcessor::sharedInstance();
        queue->setFrameHandler([this](const uint8_t* frame, int bodyLength) {
            const cli_proto_head_t head = cli_proto_head_t::decode(frame);
            seen.order.push_back(std::to_string(head.cmd) + "/" + std::to_string(bodyLength));
            // The body length leaves out the header, so the header's size is added to copy the
            // whole frame.
            seen.frames.emplace_back(frame, frame + kProtoHeadLength + bodyLength);
            if (reaction) {
                reaction(head.cmd);
            }
        });
    }
    // The handler points into this fixture and must not outlive it.
    void TearDown() override { CMDProcessor::purgeInstance(); }

    void append(const std::vector<uint8_t>& frame) {
        queue->setListBuffer(static_cast<int>(frame.size()), frame.data());
    }

    CMDProcessor* queue = nullptr;
    Dispatched seen;
    std::function<void(int cmd)> reaction;
};

} // namespace

TEST(ProtoHead, ReadsAndWritesEveryFieldLittleEndianAtItsOffset) {
    // The low byte comes first: 0x2C, 0x01 is 0x012C, or 300, and 0xF5, 0x01 is 501.
    const uint8_t wire[18] = {0x2C, 0x01, 0x00, 0x00, 0xF5, 0x01, 0x78, 0x56, 0x34,
                              0x12, 0x11, 0x27, 0x00, 0x00, 0x13, 0x27, 0x00, 0x00};
    const cli_proto_head_t head = cli_proto_head_t::decode(wire);
    // Copied out first: the header is packed, and a reference to a packed field may be misaligned.
    EXPECT_EQ(uint32_t(head.len), 300u);
    EXPECT_EQ(int(head.cmd), 501);
    EXPECT_EQ(uint32_t(head.user_id), 0x12345678u);
    EXPECT_EQ(uint32_t(head.seq_num), 10001u);
    EXPECT_EQ(uint32_t(head.ret), 10003u);

    uint8_t written[18] = {};
    head.encode(written);
    EXPECT_TRUE(std::equal(std::begin(wire), std::end(wire), written));
}

TEST_F(FrameQueue, DispatchesEveryFrameAndReportInArrivalOrderDuringOneDrain) {
    append(frameBytes(501, std::vector<uint8_t>{1, 2}));
    queue->postReport([this] { seen.order.push_back("report"); });
    append(frameBytes(502, {}));
    append(frameBytes(503, std::vector<uint8_t>(7, 9)));

    queue->bufUpdate(0);
    EXPECT_THAT(seen.order, ElementsAre("501/2", "report", "502/0", "503/7"));
    // Index 2 is the third frame; the report has an entry in the order but none here.
    EXPECT_EQ(seen.frames[2], frameBytes(503, std::vector<uint8_t>(7, 9)));

    queue->bufUpdate(0);
    EXPECT_EQ(seen.order.size(), 4u);
}

TEST_F(FrameQueue, AFrameAppendedDuringADrainWaitsForTheNextOne) {
    reaction = [this](int cmd) {
        // Answers 501 alone, so the appended 502 does not start a chain.
        if (cmd == 501) {
            append(frameBytes(502, {}));
        }
    };
    append(frameBytes(501, {}));

    queue->bufUpdate(0);
    EXPECT_THAT(seen.order, ElementsAre("501/0"));
    queue->bufUpdate(0);
    EXPECT_THAT(seen.order, ElementsAre("501/0", "502/0"));
}

TEST_F(FrameQueue, FramesBeyondTheFirstAreaSizeAreKeptWhole) {
    std::vector<std::vector<uint8_t>> frames;
    // Five frames of 262143 bytes, about 1.3 million in all, wait for one drain. Their different
    // fill values would reveal mixed contents.
    for (uint8_t fill = 1; fill <= 5; ++fill) {
        frames.push_back(frameBytes(600 + fill, std::vector<uint8_t>(kMaxFrameLength - kProtoHeadLength, fill)));
        append(frames.back());
    }
    queue->bufUpdate(0);
    EXPECT_EQ(seen.frames, frames);
}

TEST_F(FrameQueue, FramesFromAnotherThreadArriveOnceEachAndInOrder) {
    constexpr int kFrames = 3000;
    std::thread producer([this] {
        for (int i = 0; i < kFrames; ++i) {
            const uint8_t low = static_cast<uint8_t>(i);
            // Length and content both follow from the index, so frames differ in size from one to
            // the next.
            const uint8_t high = static_cast<uint8_t>(i >> 8);
            append(frameBytes(static_cast<uint16_t>(i), std::vector<uint8_t>(i % 40, low ^ high)));
        }
    });
    // If a frame is lost, the loop ends at the deadline and the size check fails, instead of the
    // test hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (seen.order.size() < kFrames && std::chrono::steady_clock::now() < deadline) {
        queue->bufUpdate(0);
    }
    producer.join();
    // After the join nothing more is appended, so this drain takes whatever is left, and a frame
    // delivered twice would make the count too high.
    queue->bufUpdate(0);

    ASSERT_EQ(seen.order.size(), static_cast<size_t>(kFrames));
    for (int i = 0; i < kFrames; ++i) {
        ASSERT_EQ(seen.order[i], std::to_string(i) + "/" + std::to_string(i % 40));
    }
}
