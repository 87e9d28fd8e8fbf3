/*
 * Checks the byte buffer that the protocol layer reads and writes through, in both of its modes. A
 * default-constructed buffer is a writer that grows as needed, while one built over existing bytes
 * is a reader, and a refused operation returns 0 and changes nothing. The tests write values and
 * compare the raw bytes, or lay out raw bytes and compare the values read, so layout and cursor
 * are pinned independently of each other.
 */
#include "Network/Protocol/ByteArray.h"
#include "tests/protocol/Bytes.h"

#include <gmock/gmock.h>

#include <cstring>
#include <limits>

namespace {

// The expected bytes follow the calls in order. For example -2 is 0xFFFFFFFE and goes out as FE FF
// FF FF, and 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
TEST(ByteArray, WritesEveryScalarLittleEndian) {
    byte_array_t writer;
    EXPECT_EQ(writer.write_uint8(0xAB), 1);
    EXPECT_EQ(writer.write_uint16(0x1234), 1);
    EXPECT_EQ(writer.write_uint32(0x01020304), 1);
    EXPECT_EQ(writer.write_int32(-2), 1);
    EXPECT_EQ(writer.write_float(1.0f), 1);
    // The shift binds tighter than the or, so the value has 1 in its high word and 2 in its low
    // word. The low word goes out first.
    EXPECT_EQ(writer.write_uint64(uint64_t{1} << 32 | 2), 1);
    EXPECT_EQ(writer.write_buf("hi", 2), 1);
    EXPECT_EQ(contentsOf(writer), (Bytes{0xAB, 0x34, 0x12, 0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                                         0x80, 0x3F, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 'h',  'i'}));
}

TEST(ByteArray, ReadsEveryScalarAndTheTwoWordsOfA64BitValue) {
    const Bytes body{0xAB, 0x34, 0x12, 0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00,
                     0x00, 0x80, 0x3F, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    byte_array_t reader(body.data(), body.size());
    uint8_t byte = 0;
    uint16_t half = 0;
    uint32_t word = 0, low = 0, high = 0;
    int32_t signedWord = 0;
    float real = 0;
    EXPECT_EQ(reader.read_uint8(byte), 1);
    EXPECT_EQ(reader.read_uint16(half), 1);
    EXPECT_EQ(reader.read_uint32(word), 1);
    EXPECT_EQ(reader.read_int32(signedWord), 1);
    EXPECT_EQ(reader.read_float(real), 1);
    // The 64-bit value is taken as two 32-bit reads, low word first: 02 00 00 00 gives 2, then 01
    // 00 00 00 gives 1.
    EXPECT_EQ(reader.read_uint32(low), 1);
    EXPECT_EQ(reader.read_uint32(high), 1);
    EXPECT_EQ(byte, 0xAB);
    EXPECT_EQ(half, 0x1234);
    EXPECT_EQ(word, 0x01020304u);
    EXPECT_EQ(signedWord, -2);
    EXPECT_EQ(real, 1.0f);
    EXPECT_EQ(low, 2u);
    EXPECT_EQ(high, 1u);
    EXPECT_EQ(reader.get_pos(), body.size());
}

TEST(ByteArray, AShortReadLeavesTargetAndCursorAlone) {
    const Bytes body{1, 2, 3};
    byte_array_t reader(body.data(), body.size());
    uint32_t word = 77;
    // Four bytes are wanted and three are there. The read must not consume those three, or the
    // single-byte read below would not get the 1.
    EXPECT_EQ(reader.read_uint32(word), 0);
    EXPECT_EQ(word, 77u);
    EXPECT_EQ(reader.get_pos(), 0u);
    uint8_t byte = 0;
    EXPECT_EQ(reader.read_uint8(byte), 1);
    EXPECT_EQ(byte, 1);
}

TEST(ByteArray, HugeCountsNeitherWrapNorOverrun) {
    const Bytes body{1, 2, 3, 4};
    byte_array_t reader(body.data(), body.size());
    uint8_t byte = 0;
    // Moves the cursor off zero, because only a nonzero position can make the sum with a huge
    // count wrap.
    ASSERT_EQ(reader.read_uint8(byte), 1);
    char target[4] = {};
    // pos 1 + 0xFFFFFFFF wraps to 0 in 32 bits, which would pass a naive bounds test.
    EXPECT_EQ(reader.read_buf(target, std::numeric_limits<uint32_t>::max()), 0);
    EXPECT_EQ(reader.get_pos(), 1u);
    EXPECT_EQ(reader.read_buf(target, 0), 1);
    EXPECT_EQ(reader.read_buf(target, 3), 1);
    EXPECT_EQ(reader.read_buf(target, 0), 1) << "an empty read at the very end succeeds";

    byte_array_t writer;
    ASSERT_EQ(writer.write_uint8(1), 1);
    // The same wrap on the writing side: position 1 plus the largest count must be refused,
    // leaving the initial 32 bytes in place.
    EXPECT_EQ(writer.reset_size(std::numeric_limits<uint32_t>::max()), 0);
    EXPECT_EQ(writer.get_pos(), 1u);
    EXPECT_EQ(writer.get_size(), 32u);
}

TEST(ByteArray, GrowsToExactlyTheSizeNeeded) {
    byte_array_t writer;
    EXPECT_EQ(writer.get_size(), 32u);
    for (int index = 0; index < 30; ++index) {
        ASSERT_EQ(writer.write_uint8(0), 1);
    }
    // Thirty bytes are used and two are free, so a four-byte write has to grow the buffer to 30 +
    // 4 = 34, not to a doubled 64. Bytes 30 to 33 then hold 1, 2, 3, 4, which shows the word was
    // not split or shifted by the growth.
    EXPECT_EQ(writer.write_uint32(0x04030201), 1);
    EXPECT_EQ(writer.get_size(), 34u);
    EXPECT_EQ(writer.get_pos(), 34u);
    EXPECT_EQ(writer.get_data()[30], 1);
    EXPECT_EQ(writer.get_data()[33], 4);
    writer.rewind();
    EXPECT_EQ(writer.get_pos(), 0u);
    EXPECT_EQ(writer.get_size(), 34u) << "a writer keeps its buffer for the next body";
}

TEST(ByteArray, EachModeRefusesTheOtherModesOperations) {
    const Bytes body{1, 2, 3, 4};
    byte_array_t reader(body.data(), body.size());
    EXPECT_EQ(reader.write_uint8(1), 0);
    EXPECT_EQ(reader.write_uint32(1), 0);
    EXPECT_EQ(reader.write_buf("a", 1), 0);
    EXPECT_EQ(reader.reset_size(1), 0);

    byte_array_t writer;
    uint32_t word = 9;
    EXPECT_EQ(writer.read_uint32(word), 0);
    EXPECT_EQ(word, 9u);

    // Attaching bytes turns a writer into a reader, so the read that was refused above now
    // succeeds.
    writer.attach(body.data(), body.size());
    EXPECT_TRUE(writer.is_read_mode());
    EXPECT_EQ(writer.read_uint32(word), 1);
    EXPECT_EQ(word, 0x04030201u);
}

TEST(ByteArray, SwapReversesIntegersButNeverFloats) {
    byte_array_t writer;
    writer.set_swap(true);
    writer.write_uint16(0x1234);
    writer.write_uint32(0x01020304);
    writer.write_float(1.0f);
    // All eight bytes are reversed as one value, so the high word also comes first: 01 02 03 04 05
    // 06 07 08.
    writer.write_uint64(0x0102030405060708);
    EXPECT_EQ(contentsOf(writer), (Bytes{0x12, 0x34, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x80, 0x3F, 0x01, 0x02, 0x03,
                                         0x04, 0x05, 0x06, 0x07, 0x08}));

    // The integer bytes are in swapped order and the float bytes in the usual order, matching what
    // a swapping writer produces.
    const Bytes body{0x12, 0x34, 0x00, 0x00, 0x80, 0x3F};
    byte_array_t reader(body.data(), body.size());
    reader.set_swap(true);
    uint16_t half = 0;
    float real = 0;
    reader.read_uint16(half);
    reader.read_float(real);
    EXPECT_EQ(half, 0x1234);
    EXPECT_EQ(real, 1.0f);
}

TEST(ByteArray, SwapFunctionsReverseAllBytes) {
    uint32_t word = 0x01020304;
    uint32_t_swap(word);
    EXPECT_EQ(word, 0x04030201u);
    int32_t signedWord = 0x01020304;
    int32_t_swap(signedWord);
    EXPECT_EQ(signedWord, 0x04030201);
    uint64_t wide = 0x0102030405060708;
    uint64_t_swap(wide);
    EXPECT_EQ(wide, 0x0807060504030201u);
}

} // namespace
