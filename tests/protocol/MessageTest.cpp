/*
 * Tests the layer that turns a struct's list of fields into reading, writing, measuring and
 * resetting. Each test struct passes its members to a wire object in one fields function, and the
 * same function serves every operation, so the order of that call is the wire order. Small structs
 * isolate single rules, such as bounded texts, counted lists and counts that stand apart. Several
 * of them end with a plain word that shows whether the field before it consumed the right number
 * of bytes.
 */
#include "Network/Protocol/Message.h"
#include "tests/protocol/Bytes.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// A plain record without the message base. Having a fields function is enough for it to be nested
// in a message or used as a list element.
struct Pair {
    uint32_t item = 0;
    uint32_t count = 0;

    void fields(auto& wire) { wire(item, count); }
    bool operator==(const Pair&) const = default;
};

// The underlying type sets the size on the wire, four bytes here.
enum class Kind : uint32_t { None = 0, Gold = 2 };

// One field of every kind, in an order that no member order would give by accident.
struct EveryKind : Message<EveryKind> {
    uint8_t small = 0;
    uint16_t half = 0;
    int32_t signedWord = 0;
    float x = 0;
    uint64_t exp = 0;
    Kind kind = Kind::None;
    // The fixed text takes 6 bytes whatever it holds, while the counted text below takes a length
    // word plus its actual bytes, up to 8.
    FixedText<6> name;
    CountedText<8> note;
    std::array<uint32_t, 2> words{};
    Pair pair;
    // The two lists differ in the type of their count, signed here and unsigned below. Both counts
    // take four bytes.
    ListI32<Pair> pairs;
    ListU32<uint32_t> ids;

    void fields(auto& wire) { wire(small, half, signedWord, x, exp, kind, name, note, words, pair, pairs, ids); }
};

Bytes everyKindBytes() {
    // 75 bytes in all. The variable parts are the 2 bytes of "ok", one pair of 8 bytes and two ids
    // of 8 bytes together, which leaves 57 for an empty message.
    return Bytes()
        .u8(7)
        .u16(0x0102)
        .i32(-1)
        .raw({0x00, 0x00, 0x20, 0x41}) // 10.0f
        .u32(2)
        .u32(1) // low word 2, high word 1
        .u32(2)
        .text("abc", 6)
        .u32(2)
        .raw({'o', 'k'})
        .u32(10)
        .u32(20)
        .u32(30)
        .u32(40)
        .i32(1)
        .u32(5)
        .u32(6)
        .u32(2)
        .u32(100)
        .u32(200);
}

struct Named : Message<Named> {
    FixedText<4> name;
    // Shows whether the text before it was read within its four bytes.
    uint32_t after = 0;
    void fields(auto& wire) { wire(name, after); }
};

struct Chat : Message<Chat> {
    CountedText<4> text;
    void fields(auto& wire) { wire(text); }
};

struct Mail : Message<Mail> {
    CountedText<4> title;
    uint32_t after = 0;
    void fields(auto& wire) { wire(title, after); }
};

struct Three : Message<Three> {
    // Three plain words, used to see which fields a broken read has reached.
    uint32_t a = 0, b = 0, c = 0;
    void fields(auto& wire) { wire(a, b, c); }
};

TEST(Message, ReadsEveryFieldKindInWireOrder) {
    EveryKind message;
    uint32_t unread = 1;
    ASSERT_EQ(readFrom(everyKindBytes(), message, &unread), 1);
    EXPECT_EQ(unread, 0u);
    EXPECT_EQ(message.small, 7);
    EXPECT_EQ(message.half, 0x0102);
    EXPECT_EQ(message.signedWord, -1);
    EXPECT_EQ(message.x, 10.0f);
    EXPECT_EQ(message.exp, uint64_t{1} << 32 | 2);
    EXPECT_EQ(message.kind, Kind::Gold);
    EXPECT_EQ(message.name.view(), "abc");
    EXPECT_EQ(message.note.view(), "ok");
    EXPECT_THAT(message.words, ElementsAre(10u, 20u));
    EXPECT_EQ(message.pair, (Pair{30, 40}));
    EXPECT_THAT(message.pairs, ElementsAre(Pair{5, 6}));
    EXPECT_THAT(message.ids, ElementsAre(100u, 200u));
}

TEST(Message, WritesAndMeasuresEveryFieldKind) {
    EveryKind message;
    message.small = 7;
    message.half = 0x0102;
    message.signedWord = -1;
    message.x = 10.0f;
    message.exp = uint64_t{1} << 32 | 2;
    message.kind = Kind::Gold;
    message.name = "abc";
    message.note = "ok";
    message.words = {10, 20};
    message.pair = {30, 40};
    message.pairs = {{5, 6}};
    message.ids = {100, 200};
    EXPECT_EQ(written(message), everyKindBytes());
    // The length is computed from the fields without writing them, so it has to be compared with
    // the bytes really written.
    EXPECT_EQ(message.get_msg_len(), static_cast<int>(everyKindBytes().size()));
}

TEST(Message, AFreshOrResetMessageIsAllZero) {
    EveryKind message;
    ASSERT_EQ(readFrom(everyKindBytes(), message), 1);
    // The message is filled first, so the reset has real values and list elements to clear.
    message.init();
    const Bytes zero =
        Bytes().u8(0).u16(0).u32(0).u32(0).u32(0).u32(0).u32(0).zeros(6).u32(0).u32(0).u32(0).u32(0).u32(0).i32(0).u32(
            0);
    EXPECT_EQ(written(message), zero);
    EXPECT_EQ(written(EveryKind()), zero);
    EXPECT_EQ(EveryKind().get_msg_len(), 57);
}

TEST(Message, AFullFixedTextHasNoTerminatorAndIsReadWithinItsBlock) {
    Named message;
    ASSERT_EQ(readFrom(Bytes().raw({'a', 'b', 'c', 'd'}).u32(9), message), 1);
    EXPECT_EQ(message.name.view(), "abcd");
    EXPECT_EQ(message.after, 9u);
}

TEST(Message, OutgoingTextsAreCutAtACharacterBoundary) {
    // "侠客" is two characters of three bytes each.
    FixedText<5> fixed("侠客");
    EXPECT_EQ(fixed.view(), "侠");
    EXPECT_EQ(fixed.bytes()[3], '\0');
    CountedText<4> counted("侠客");
    EXPECT_EQ(counted.view(), "侠");
    // The length is given explicitly because a view made from the bare literal would already stop
    // at the zero byte, and the text's own handling of it would go untested.
    CountedText<8> stopped(std::string_view("ab\0cd", 5));
    EXPECT_EQ(stopped.view(), "ab") << "a text ends at its first zero byte";

    Chat message;
    message.text = "侠客";
    // The length word counts bytes, not characters: one character gives 3.
    EXPECT_EQ(written(message), Bytes().u32(3).raw({0xE4, 0xBE, 0xA0}));
}

TEST(Message, CountedTextsAreBoundedByTheirField) {
    Mail fits;
    EXPECT_EQ(readFrom(Bytes().u32(4).raw({'a', 'b', 'c', 'd'}).u32(1), fits), 1);
    EXPECT_EQ(fits.title.view(), "abcd");
    EXPECT_EQ(fits.after, 1u);

    Mail tooLong;
    tooLong.after = 5;
    // One byte more than the field holds. The text is neither cut to fit nor skipped: the read
    // ends there, the title is empty and the word after it keeps its old 5.
    EXPECT_EQ(readFrom(Bytes().u32(5).raw({'a', 'b', 'c', 'd', 'e'}).u32(1), tooLong), 0);
    EXPECT_TRUE(tooLong.title.empty());
    EXPECT_EQ(tooLong.after, 5u);

    Mail pastTheEnd;
    // The length 3 fits the field, but only two bytes follow, so the body's end is the limit that
    // stops this read.
    EXPECT_EQ(readFrom(Bytes().u32(3).raw({'a', 'b'}), pastTheEnd), 0);
    Mail huge;
    EXPECT_EQ(readFrom(Bytes().u32(0xFFFFFFFF).raw({'a'}), huge), 0);

    EXPECT_EQ(written(Mail()), Bytes().u32(0).u32(0)) << "an empty counted text is its zero length alone";
}

struct PairList : Message<PairList> {
    ListU32<Pair> pairs;
    void fields(auto& wire) { wire(pairs); }
};
struct SignedPairList : Message<SignedPairList> {
    ListI32<Pair> pairs;
    // Shows that reading goes on at the right place after the list.
    uint32_t after = 0;
    void fields(auto& wire) { wire(pairs, after); }
};

TEST(Message, ListsKeepWholeElementsOnly) {
    PairList cut;
    // Three pairs are announced, but five words hold only two and a half. The half pair with the 5
    // is dropped, and the read reports failure.
    EXPECT_EQ(readFrom(Bytes().u32(3).u32(1).u32(2).u32(3).u32(4).u32(5), cut), 0);
    EXPECT_THAT(cut.pairs, ElementsAre(Pair{1, 2}, Pair{3, 4}));

    SignedPairList negative;
    // A negative signed count means an empty list and is not an error, so the read goes on and the
    // next word gives 8. As an unsigned count the same bits would announce 4294967295 elements,
    // and the read would fail as in the next test.
    EXPECT_EQ(readFrom(Bytes().i32(-1).u32(8), negative), 1);
    EXPECT_TRUE(negative.pairs.empty());
    EXPECT_EQ(negative.after, 8u);
}

TEST(Message, AnImpossibleCountEndsAtTheEndOfTheBody) {
    PairList huge;
    EXPECT_EQ(readFrom(Bytes().u32(0xFFFFFFFF).u32(1).u32(2), huge), 0);
    EXPECT_THAT(huge.pairs, ElementsAre(Pair{1, 2}));
    EXPECT_LT(huge.pairs.capacity(), 16u) << "nothing is reserved on the word of the count";
}

TEST(Message, ReadingAgainReplacesAList) {
    PairList message;
    // An old element that must be gone after the read. Appending would leave two pairs.
    message.pairs = {{9, 9}};
    ASSERT_EQ(readFrom(Bytes().u32(1).u32(1).u32(2), message), 1);
    EXPECT_THAT(message.pairs, ElementsAre(Pair{1, 2}));
}

TEST(Message, ExtraBytesAreLeftUnread) {
    SignedPairList message;
    uint32_t unread = 0;
    // The empty list and the word after it use 8 of the 12 bytes. What remains is not an error and
    // is left to the caller.
    EXPECT_EQ(readFrom(Bytes().i32(0).u32(1).u32(99), message, &unread), 1);
    EXPECT_EQ(unread, 4u);
}

TEST(Message, AReadStopsAtTheFirstMissingField) {
    Three message;
    message.c = 42;
    // The third word has only two of its four bytes. The fields before it keep their new values
    // and it keeps the old one, so a failed read can leave a message partly updated.
    EXPECT_EQ(readFrom(Bytes().u32(1).u32(2).raw({3, 0}), message), 0);
    EXPECT_EQ(message.a, 1u);
    EXPECT_EQ(message.b, 2u);
    EXPECT_EQ(message.c, 42u);
}

// Counts ahead of the value and both ahead of their lists.
struct SplitCounts {
    uint32_t value = 0;
    std::vector<Pair> first;
    std::vector<Pair> second;

    void fields(auto& wire) {
        // On a write these counts come from the lists. On a read they start from the lists' old
        // sizes and are then replaced by the counts from the wire.
        uint32_t firstCount = countOf(first);
        uint32_t secondCount = countOf(second);
        // The arguments are built before wire reads anything, when the counts of an empty record
        // are still 0. A read therefore gets its elements only if elementsOf refers to the local
        // count and not to its value at that moment.
        wire(firstCount, secondCount, value, elementsOf(first, firstCount), elementsOf(second, secondCount));
    }
};

TEST(Message, CountsMayStandApartFromTheirElements) {
    // Counts 1 and 2, the value 77, one pair for the first list and two for the second: nine
    // words, 36 bytes.
    const Bytes bytes = Bytes().u32(1).u32(2).u32(77).u32(1).u32(2).u32(3).u32(4).u32(5).u32(6);
    SplitCounts record;
    byte_array_t reader(bytes.data(), bytes.size());
    // The record has no message base, so the free functions do the reading, writing and measuring.
    ASSERT_EQ(readFields(reader, record), 1);
    EXPECT_EQ(record.value, 77u);
    EXPECT_THAT(record.first, ElementsAre(Pair{1, 2}));
    EXPECT_THAT(record.second, ElementsAre(Pair{3, 4}, Pair{5, 6}));

    byte_array_t writer;
    ASSERT_EQ(writeFields(writer, record), 1);
    EXPECT_EQ(contentsOf(writer), bytes);
    EXPECT_EQ(wireLength(record), 36u);
}

// What follows the kind depends on it.
struct Adjusted : Message<Adjusted> {
    uint32_t kind = 0;
    ListI32<uint32_t> words;
    ListI32<Pair> pairs;
    void fields(auto& wire) {
        // The kind needs a call of its own ahead of the branch, because on a read its value is
        // known only once this call has returned.
        wire(kind);
        if (kind == 4) {
            wire(pairs);
        } else {
            wire(words);
        }
    }
};

TEST(Message, ALayoutMayDependOnAFieldReadBefore) {
    Adjusted pairs;
    ASSERT_EQ(readFrom(Bytes().u32(4).i32(1).u32(1).u32(2), pairs), 1);
    EXPECT_THAT(pairs.pairs, ElementsAre(Pair{1, 2}));
    // The kind, the count and one pair: 4 + 4 + 8 = 16. The list that this layout leaves out adds
    // nothing, not even a count.
    EXPECT_EQ(pairs.get_msg_len(), 16);
    Adjusted words;
    ASSERT_EQ(readFrom(Bytes().u32(1).i32(1).u32(7), words), 1);
    EXPECT_THAT(words.words, ElementsAre(7u));
    // With the kind back at 0 the layout names only the words, so a reset that just followed the
    // layout could miss the pairs.
    pairs.init();
    EXPECT_TRUE(pairs.pairs.empty()) << "a reset empties every list, whichever the layout";
}

} // namespace
