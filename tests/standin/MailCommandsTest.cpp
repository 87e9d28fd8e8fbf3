#include "tests/standin/StandInFixture.h"

#include <string>
#include <vector>

namespace {

constexpr uint16_t kMails = 685;
constexpr uint16_t kUpdateMail = 686;
constexpr uint16_t kItemCounts = 502;
// The operations of a 686 request, sent as its second word after the mail id.
constexpr uint32_t kRead = 1;
constexpr uint32_t kTake = 2;
constexpr uint32_t kDelete = 3;
constexpr uint32_t kEnergyPill = 10001;
constexpr uint32_t kStone = 30001;
constexpr uint32_t kCloth = 40101;

struct Mail {
    uint32_t id = 0;
    uint32_t sendTime = 0;
    uint32_t state = 0;
    std::string sender;
    std::string title;
    std::string content;
    std::vector<std::pair<uint32_t, uint32_t>> attachments;
};

/// The 685 body, read as the wire lays it out: a count, then each mail's four words, three counted texts and its
/// counted (item, amount) pairs.
std::vector<Mail> mailsOf(const std::vector<uint8_t>& body) {
    std::vector<Mail> mails;
    size_t at = 0;
    // Both readers share the cursor by reference, so fields must be read in exactly the order of
    // the wire. A text is a length word followed by that many bytes: a length of 18 moves the
    // cursor by 4 + 18 = 22.
    const auto word = [&] {
        const uint32_t value = wordAt(body, at);
        at += 4;
        return value;
    };
    const auto text = [&] {
        const uint32_t length = word();
        std::string value(body.begin() + static_cast<long>(at), body.begin() + static_cast<long>(at + length));
        at += length;
        return value;
    };
    const uint32_t count = word();
    for (uint32_t i = 0; i < count; ++i) {
        Mail mail;
        mail.id = word();
        // The second word is not kept, but it must still be consumed or the send time and all that
        // follows would be read four bytes early.
        word();
        mail.sendTime = word();
        mail.state = word();
        mail.sender = text();
        mail.title = text();
        mail.content = text();
        const uint32_t attachments = word();
        for (uint32_t k = 0; k < attachments; ++k) {
            // The item is read in a statement of its own because the order in which call arguments
            // are evaluated is unspecified; two word() calls inside emplace_back could swap item
            // and amount.
            const uint32_t item = word();
            mail.attachments.emplace_back(item, word());
        }
        mails.push_back(mail);
    }
    // A cursor that does not end exactly at the end of the body means that a field was added,
    // dropped or misread, even if the values before it looked plausible.
    EXPECT_EQ(at, body.size());
    return mails;
}

class MailCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        enter("reader", "收信人");
    }

    std::vector<Mail> mails() {
        const GameClient::Frame reply = request(kMails, {0});
        EXPECT_EQ(reply.head.ret, 0u);
        return mailsOf(reply.body);
    }

    // Asks for the count of one item; the amount is the third word of the reply, at byte 8.
    uint32_t countOf(uint32_t itemId) { return wordAt(request(kItemCounts, {1, itemId}).body, 8); }
};

TEST_F(MailCommandsTest, ANewRoleFindsTheWelcomeWithItsGiftsAboveANoticeBothUnread) {
    const std::vector<Mail> box = mails();
    ASSERT_EQ(box.size(), 2u);
    // The other tests pick mails by index, so this order is what makes box[0] the welcome.
    EXPECT_GT(box[0].id, box[1].id) << "newest first";
    EXPECT_EQ(box[0].title, "欢迎来到江湖");
    EXPECT_EQ(box[0].attachments,
              (std::vector<std::pair<uint32_t, uint32_t>>{{kEnergyPill, 5}, {kStone, 2}, {kCloth, 1}}));
    EXPECT_TRUE(box[1].attachments.empty());
    for (const Mail& mail : box) {
        EXPECT_EQ(mail.state, 0u);
        EXPECT_FALSE(mail.sender.empty());
        // The limits are in bytes, not characters, and are strict: a Chinese character takes three
        // bytes in UTF-8, so a sender of ten fits and one of eleven (33 bytes) does not.
        EXPECT_LT(mail.sender.size(), 32u);
        EXPECT_LT(mail.title.size(), 100u);
        EXPECT_LT(mail.content.size(), 255u);
        // The time is compared with the server's own clock, with a minute's slack for the time
        // between making the role and reading the list.
        EXPECT_NEAR(static_cast<double>(mail.sendTime), static_cast<double>(saves->now()), 60);
    }
}

TEST_F(MailCommandsTest, TheGiftsAreCreditedOnceAndTheMailStaysReadAndEmpty) {
    const Mail welcome = mails()[0];
    // Pills are compared with the count before the take, so the check holds whatever the role
    // already carries. Stones and cloth are compared with plain totals, which relies on a new role
    // owning none.
    const uint32_t pills = countOf(kEnergyPill);
    ASSERT_EQ(request(kUpdateMail, {welcome.id, kTake}).head.ret, 0u);
    EXPECT_EQ(countOf(kEnergyPill), pills + 5);
    EXPECT_EQ(countOf(kStone), 2u);
    EXPECT_EQ(countOf(kCloth), 1u);

    EXPECT_NE(request(kUpdateMail, {welcome.id, kTake}).head.ret, 0u) << "nothing is left to take";
    EXPECT_EQ(countOf(kEnergyPill), pills + 5);
    // Taking the gifts also marks the mail as read, without a kRead request, and leaves it in the
    // list under the same id.
    const Mail after = mails()[0];
    EXPECT_EQ(after.id, welcome.id);
    EXPECT_TRUE(after.attachments.empty());
    EXPECT_EQ(after.state, 1u);
}

TEST_F(MailCommandsTest, ABagWithoutRoomForEveryGiftTakesNoneOfThem) {
    const Mail welcome = mails()[0];
    // Room for the pills and the stones, none for the cloth, which needs a place of its own.
    std::optional<Roles::Role> role = saves->roles.load(roleId);
    ASSERT_TRUE(role);
    // The welcome carries three kinds of item and two free places are left: with 4 places used the
    // capacity becomes 6, and the third kind has nowhere to go.
    role->bagCapacity = saves->roles.bagUsed(roleId) + 2;
    ASSERT_TRUE(saves->roles.save(*role));
    const uint32_t pills = countOf(kEnergyPill);

    EXPECT_EQ(request(kUpdateMail, {welcome.id, kTake}).head.ret, 10016u) << "the bag is full";
    // Pills and stones would have fitted on their own, so unchanged counts show that the take is
    // all or nothing. The attachments stay whole and can be taken later.
    EXPECT_EQ(countOf(kEnergyPill), pills);
    EXPECT_EQ(countOf(kStone), 0u);
    EXPECT_EQ(mails()[0].attachments, welcome.attachments);
}

TEST_F(MailCommandsTest, ReadingAndDeletingChangeOnlyThatMail) {
    const std::vector<Mail> box = mails();
    ASSERT_EQ(request(kUpdateMail, {box[1].id, kRead}).head.ret, 0u);
    // The list is fetched again for each check, since box is a copy from before the request.
    EXPECT_EQ(mails()[1].state, 1u);
    EXPECT_EQ(mails()[0].state, 0u);

    ASSERT_EQ(request(kUpdateMail, {box[1].id, kDelete}).head.ret, 0u);
    const std::vector<Mail> left = mails();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, box[0].id);
    EXPECT_NE(request(kUpdateMail, {box[1].id, kDelete}).head.ret, 0u) << "already gone";
    EXPECT_NE(request(kUpdateMail, {box[0].id, 4}).head.ret, 0u) << "no such operation";
}

TEST_F(MailCommandsTest, AnotherRoleCanNeitherTakeNorReadNorDeleteTheMail) {
    const Mail welcome = mails()[0];
    // A second account with its own connection, so the stranger is properly logged in and the
    // refusals below can come only from the mail belonging to someone else.
    const auto [otherAccount, otherRole] = player("stranger", "外人");
    GameClient stranger(game->port());
    ASSERT_TRUE(gameLogin(stranger, otherAccount, otherRole));
    for (const uint32_t operation : {kTake, kRead, kDelete}) {
        std::vector<uint8_t> body;
        // The body is built by hand because request() speaks for the fixture's own role: the mail
        // id first, then the operation.
        putWord(body, welcome.id);
        putWord(body, operation);
        stranger.send(kUpdateMail, otherRole, body);
        const std::optional<GameClient::Frame> reply = stranger.receiveCommand(kUpdateMail);
        ASSERT_TRUE(reply);
        EXPECT_NE(reply->head.ret, 0u) << operation;
    }
    const Mail mine = mails()[0];
    EXPECT_EQ(mine.id, welcome.id);
    EXPECT_EQ(mine.state, 0u);
    EXPECT_EQ(mine.attachments, welcome.attachments);
    EXPECT_EQ(countOf(kStone), 0u);
    // The owner's take still works after the three refusals, so none of them used up the gifts or
    // removed the mail.
    ASSERT_EQ(request(kUpdateMail, {welcome.id, kTake}).head.ret, 0u);
    EXPECT_EQ(countOf(kStone), 2u);
}

} // namespace
