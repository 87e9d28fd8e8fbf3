/*
 * Feeds damaged bodies to message reads and checks that they fail cleanly and stay within the
 * bytes given. One table of valid bodies serves both tests: the first cuts each body at every
 * possible length, the second keeps only the message factories and reads pseudo-random bytes. Both
 * compare the reader's cursor with the body's size after the read.
 */
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/PositionMessages.h"
#include "Network/Protocol/Records.h"
#include "tests/protocol/Bytes.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <random>

namespace {

struct Body {
    const char* name;
    // Builds a new message for each read, so nothing left by an earlier read can hide a failure.
    std::function<std::unique_ptr<Cmessage>()> make;
    Bytes bytes;
};

template <class T>
std::function<std::unique_ptr<Cmessage>()> maker() {
    return [] { return std::make_unique<T>(); };
}

std::vector<Body> completeBodies() {
    Bytes login;
    // A 144-byte head, then three counts of 1, ahead of records of 52, 8 and 484 bytes: 700 bytes
    // in all. Each list has an element so that cuts also fall inside nested records.
    login.u32(0).text("abc", 32).zeros(4 * 27).i32(1).u32(4001).zeros(48).i32(1).u32(1).u32(2).i32(1).u32(2001);
    login.zeros(480);
    Bytes loginEx;
    loginEx.i32(1).u32(701).u32(0).u32(0).zeros(32 + 32).i32(1).u32(5).i32(1).u32(1).u32(2).zeros(44).i32(1).u32(3);
    loginEx.zeros(32);
    Bytes mail = Bytes().u32(1).u32(0).u32(0).u32(0).u32(1).raw({'a'}).u32(1).raw({'b'}).u32(1).raw({'c'});
    mail.u32(1).u32(2).u32(3);
    return {
        {"login reply", maker<cli_user_login_out>(), login},
        {"login extension", maker<cli_user_login_ex_out>(), loginEx},
        {"bag", maker<cli_user_get_package_out>(),
         Bytes().u32(1).u32(2).i32(1).u32(1).u32(2).u32(3).i32(0).i32(0).i32(1).u32(4001).zeros(48)},
        {"town players", maker<cli_user_action_out>(),
         Bytes().u32(1).u32(5).i32(1).u32(9).u32(3).u32(0).u32(1).text("x", 32).zeros(8)},
        {"skills", maker<cli_user_get_skill_out>(), Bytes().i32(2).u32(1).u32(2).u32(3).u32(4).u32(5).u32(6)},
        {"mail", maker<mail_info_t>(), mail},
    };
}

// This holds only while every body in the table ends with its last field. A spare byte at the end
// would be left unread, and cutting it off would not fail the read.
TEST(DamagedBodies, ABodyCutAtAnyByteFailsItsRead) {
    for (const Body& body : completeBodies()) {
        ASSERT_EQ(readFrom(body.bytes, *body.make()), 1) << body.name;
        // The last cut takes away the whole body, so the empty body is tested too.
        for (size_t cut = 1; cut <= body.bytes.size(); ++cut) {
            const Bytes shorter = body.bytes.withoutLast(cut);
            byte_array_t reader(shorter.data(), shorter.size());
            EXPECT_EQ(body.make()->read_from_buf(reader), 0) << body.name << " without its last " << cut << " bytes";
            EXPECT_LE(reader.get_pos(), shorter.size()) << body.name;
        }
    }
}

// Noise must neither run past the body nor claim memory beyond what the body's bytes could describe; the address
// sanitizer build watches the first, the length check the second.
TEST(DamagedBodies, NoiseNeverReadsPastTheBody) {
    // The fixed seed makes each run produce the same noise, so a failing round can be repeated.
    std::mt19937 noise(20261228);
    const std::vector<Body> bodies = completeBodies();
    for (int round = 0; round < 400; ++round) {
        const Body& body = bodies[static_cast<size_t>(round) % bodies.size()];
        Bytes bytes;
        const size_t length = noise() % 700;
        for (size_t index = 0; index < length; ++index) {
            // Mostly 0xFF and 0x00, the bytes of the most troublesome counts and lengths.
            const uint32_t kind = noise() % 4;
            // Kinds 2 and 3 draw again and keep the low byte of the new number.
            bytes.u8(kind == 0 ? 0xFF : kind == 1 ? 0x00 : static_cast<uint8_t>(noise()));
        }
        byte_array_t reader(bytes.data(), bytes.size());
        const std::unique_ptr<Cmessage> message = body.make();
        // The result is ignored because noise may happen to form a valid body. Only the cursor and
        // the message's length matter here.
        message->read_from_buf(reader);
        EXPECT_LE(reader.get_pos(), bytes.size()) << body.name;
        // Whatever the lists hold came from bytes that were read.
        EXPECT_LE(message->get_msg_len(), body.make()->get_msg_len() + static_cast<int>(reader.get_pos())) << body.name;
    }
}

} // namespace
