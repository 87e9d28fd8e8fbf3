/*
 * Implements DES from its bit tables, one 8-byte block at a time. A key is first expanded into
 * sixteen round keys; each block is then permuted, run through sixteen rounds that mix one half
 * into the other, and permuted back. Encryption and decryption share this path and differ only in
 * the order of the round keys. The char interface wraps the word interface, and runBlocks serves
 * the four one-call functions by building the schedule once for all their blocks. No state
 * outlives a call except in the caller's schedule and buffers.
 */
#include "Util/DES.h"

#include <span>

namespace {

// The tables give, for each output bit, the input bit it takes, counted from 1 at the most significant end.
constexpr std::array<uint8_t, 64> kInitialPermutation{58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                                      62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                                      57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                                      61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

// Undoes kInitialPermutation: that table puts input bit 58 first, and this one has 1 in its 58th
// place. Changing one table without the other breaks decryption.
constexpr std::array<uint8_t, 64> kFinalPermutation{40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                                                    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                                                    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                                                    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};

// Widens 32 bits to 48 by taking the bits at the edges of each group of four twice, so
// neighbouring boxes share input bits.
constexpr std::array<uint8_t, 48> kExpansion{32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                                             12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                                             22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

constexpr std::array<uint8_t, 32> kRoundPermutation{16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                                    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

// Leaves out positions 8, 16 and so on to 64, the lowest bit of each key byte, which is why parity
// has no effect. The first 28 entries form the left half, the last 28 the right.
constexpr std::array<uint8_t, 56> kKeyChoice1{
    57, 49, 41, 33, 25, 17, 9,  1, 58, 50, 42, 34, 26, 18, 10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12, 4};

// The first 24 entries pick from positions 1 to 28 and the last 24 from 29 to 56, so the upper
// half of a round key comes from the left key half alone.
constexpr std::array<uint8_t, 48> kKeyChoice2{14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                              26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                              51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// The counts add up to 28, a full turn, so both key halves end where they began.
constexpr std::array<uint8_t, 16> kKeyRotations{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Each box by row (the outer two bits of its six) and column (the inner four).
constexpr std::array<std::array<uint8_t, 64>, 8> kBoxes{{
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8, 14, 6,  11, 3,  4, 9, 7, 2,  13, 12, 0, 5, 10, 3,  13, 4,  7, 15, 2,  8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0,  14, 7, 11, 10, 4,  13, 1, 5, 8, 12, 6,  9,  3, 2, 15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0, 8, 13, 3,  12, 9, 7, 5, 10, 6, 1, 13, 0,  11, 7, 4, 9, 1,  10, 14, 3, 5, 12, 2,  15, 8, 6,
     1, 4,  11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5,  9, 2, 6,  11, 13, 8, 1, 4, 10, 7,  9,  5, 0, 15, 14, 2,  3, 12},
    {13, 2,  8, 4, 6, 15, 11, 1, 10, 9, 3,  14, 5,  0, 12, 7, 1, 15, 13, 8, 10, 3,  7, 4,  12, 5,  6, 11, 0, 14, 9, 2,
     7,  11, 4, 1, 9, 12, 14, 2, 0,  6, 10, 13, 15, 3, 5,  8, 2, 1,  14, 7, 4,  10, 8, 13, 15, 12, 9, 0,  3, 5,  6, 11},
}};

constexpr int kRounds = 16;
constexpr uint64_t kLow24 = 0xFFFFFF;
constexpr uint32_t kLow28 = 0xFFFFFFF;

/// Picks the bits of `in`, a value `inBits` wide, in the table's order.
uint64_t permute(uint64_t in, int inBits, std::span<const uint8_t> table) {
    uint64_t out = 0;
    for (const uint8_t position : table) {
        // Position 1 is the top bit, reached by a shift of inBits - 1. With inBits 2 and the table
        // {2, 1}, the value 10 in binary becomes 01. Too small an inBits would make the shift
        // negative.
        out = out << 1 | (in >> (inBits - position) & 1);
    }
    return out;
}

uint32_t rotateLeft28(uint32_t half, int count) {
    // Needs a half below 2^28. Bits pushed past bit 27 come back at the bottom and the mask
    // removes their upper copies: 0x8000001 turned by 1 gives 0x0000003.
    return (half << count | half >> (28 - count)) & kLow28;
}

uint32_t roundFunction(uint32_t right, uint64_t roundKey) {
    // The half must grow to 48 bits before it can be combined with the 48-bit round key.
    const uint64_t mixed = permute(right, 32, kExpansion) ^ roundKey;
    uint32_t boxed = 0;
    for (int box = 0; box < 8; ++box) {
        // Box 0 takes the top six bits (shift 42) and box 7 the lowest six (shift 0); the four-bit
        // results are appended in the same order.
        const auto six = static_cast<unsigned>(mixed >> (42 - 6 * box) & 0x3F);
        // For six = 101101 the outer bits 1 and 1 give row 3, and the inner 0110 gives column 6,
        // which is entry 3 * 16 + 6 = 54 of the box.
        const unsigned row = (six >> 4 & 2) | (six & 1);
        const unsigned column = six >> 1 & 0xF;
        boxed = boxed << 4 | kBoxes[box][row * 16 + column];
    }
    return static_cast<uint32_t>(permute(boxed, 32, kRoundPermutation));
}

// The first byte becomes the most significant, which matches the tables' count from the top bit.
uint64_t loadBigEndian(const unsigned char* bytes) {
    uint64_t value = 0;
    for (int i = 0; i < DES::kBlockBytes; ++i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

void storeBigEndian(uint64_t value, unsigned char* bytes) {
    for (int i = DES::kBlockBytes - 1; i >= 0; --i) {
        bytes[i] = static_cast<unsigned char>(value);
        value >>= 8;
    }
}

uint32_t loadLittleEndian(const unsigned char* bytes) {
    // The last byte is widened before its shift, because as a promoted int a value from 128 up
    // would reach the sign bit. Bytes 01 02 03 04 give 0x04030201.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void storeLittleEndian(uint32_t word, unsigned char* bytes) {
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(word >> (8 * i));
    }
}

// Both buffers must hold count * 8 bytes. A count of zero or less writes nothing, though the key
// is still read. Each block is loaded whole before its result is stored, so out may be the same
// buffer as in.
void runBlocks(const char* key, const char* in, char* out, int count, int encrypt) {
    des_ks_struct schedule;
    DES::des_set_key(key, &schedule);
    for (int i = 0; i < count; ++i) {
        DES::des_ecb_encrypt(in + DES::kBlockBytes * i, out + DES::kBlockBytes * i, &schedule, encrypt);
    }
}

} // namespace

// Reads exactly eight bytes of key, with no terminator needed, and fills all sixteen entries of
// the schedule. The result is 0 for any key.
int DES::des_set_key(const char* key, des_ks_struct* schedule) {
    const uint64_t chosen = permute(loadBigEndian(reinterpret_cast<const unsigned char*>(key)), 64, kKeyChoice1);
    auto left = static_cast<uint32_t>(chosen >> 28);
    auto right = static_cast<uint32_t>(chosen & kLow28);
    for (int round = 0; round < kRounds; ++round) {
        // The turns accumulate: each round starts from the halves that the round before left, so
        // the rounds must be generated in order.
        left = rotateLeft28(left, kKeyRotations[round]);
        right = rotateLeft28(right, kKeyRotations[round]);
        const uint64_t roundKey = permute(static_cast<uint64_t>(left) << 28 | right, 56, kKeyChoice2);
        schedule->keys[round] = {static_cast<uint32_t>(roundKey >> 24), static_cast<uint32_t>(roundKey & kLow24)};
    }
    return 0;
}

// Spreads the words back into bytes in their original order and reads those big-endian for the
// tables. Since des_ecb_encrypt loads the words the same way, the result does not depend on the
// machine's own byte order.
void DES::do_des_ecb_encrypt(uint32_t* block, des_ks_struct* schedule, int encrypt) {
    std::array<unsigned char, kBlockBytes> bytes{};
    storeLittleEndian(block[0], bytes.data());
    storeLittleEndian(block[1], bytes.data() + 4);
    const uint64_t permuted = permute(loadBigEndian(bytes.data()), 64, kInitialPermutation);
    auto left = static_cast<uint32_t>(permuted >> 32);
    auto right = static_cast<uint32_t>(permuted);
    for (int step = 0; step < kRounds; ++step) {
        // Decrypting walks the same rounds with the keys backwards, so its step 0 uses keys[15].
        const auto& words = schedule->keys[encrypt != 0 ? step : kRounds - 1 - step];
        const uint64_t roundKey = static_cast<uint64_t>(words[0]) << 24 | words[1];
        // Computed before left is overwritten. The round function is only XORed in, so the same
        // operation with the same key takes it out again and no inverse of the boxes is needed.
        const uint32_t next = left ^ roundFunction(right, roundKey);
        left = right;
        right = next;
    }
    // The halves leave the last round exchanged.
    storeBigEndian(permute(static_cast<uint64_t>(right) << 32 | left, 64, kFinalPermutation), bytes.data());
    block[0] = loadLittleEndian(bytes.data());
    block[1] = loadLittleEndian(bytes.data() + 4);
}

void DES::des_ecb_encrypt(const char* in, char* out, des_ks_struct* schedule, int encrypt) {
    const auto* source = reinterpret_cast<const unsigned char*>(in);
    std::array<uint32_t, 2> block{loadLittleEndian(source), loadLittleEndian(source + 4)};
    do_des_ecb_encrypt(block.data(), schedule, encrypt);
    auto* target = reinterpret_cast<unsigned char*>(out);
    storeLittleEndian(block[0], target);
    storeLittleEndian(block[1], target + 4);
}

void DES::des_encrypt(const char* key, const char* in, char* out) {
    runBlocks(key, in, out, 1, 1);
}

void DES::des_decrypt(const char* key, const char* in, char* out) {
    runBlocks(key, in, out, 1, 0);
}

// Expands the key once for all n blocks, whereas n calls of des_encrypt would expand it n times.
void DES::des_encrypt_n(const char* key, const char* in, char* out, int n) {
    runBlocks(key, in, out, n, 1);
}

void DES::des_decrypt_n(const char* key, const char* in, char* out, int n) {
    runBlocks(key, in, out, n, 0);
}
