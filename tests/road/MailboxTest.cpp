/*
 * Drives the mailbox window through faked server traffic and checks both what it draws and what it
 * sends back. A test opens the box in the town, which sends a list request, feeds it a list, then
 * taps nodes and reads the recorded requests. Confirmations are handed to the network manager as
 * encoded frames, so they take the same decoding path in each test. The mails end up in the shared
 * UserData, which the tests inspect beside the screen. Order matters: a change is requested first,
 * and UserData is expected to alter after the confirmation.
 */
#include "Controlls/BagItemButton.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/LabelTTF.h"
#include "Mail/MailSprite.h"
#include "Mail/PnlMailLayer.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "Network/Protocol/ProtoHead.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <string>
#include <vector>

namespace {

constexpr uint32_t kPill = 10001;
constexpr uint32_t kOre = 20001;
constexpr uint32_t kStone = 30001;
constexpr uint32_t kCloth = 40101;
// Must stay absent from the item table, because a test expects that tapping this item opens no
// tip.
constexpr uint32_t kUnknown = 49999;

/// A mail sent an hour ago.
mail_info_t mail(uint32_t id, const std::string& title, std::vector<item_unit_t> attachments = {},
                 uint32_t state = mail_info_t::kUnread) {
    // The send time is taken from the engine clock because a mail counts as run out seven days
    // after sending; a fixed date would age past that. The body is built from the title, so "九"
    // gets "九的正文" and the body label alone tells which mail is shown.
    mail_info_t made;
    made.mail_id = id;
    made.send_time = static_cast<uint32_t>(engine::Clock::current().unixTime() - 3600);
    made.state = state;
    made.sender = "驿站";
    made.title = title;
    made.content = title + "的正文";
    made.attachments.assign(attachments.begin(), attachments.end());
    return made;
}

class Mailbox : public RoadTest {
protected:
    /// Opens the mailbox, which asks for the list, and answers with these mails.
    PnlMailLayer* open(const std::vector<mail_info_t>& mails) {
        // The layer comes back unattached, so it is added to the town and given one frame before
        // the request is checked. The command list must equal exactly one RECEIVE_MAIL, so call
        // this before anything else is sent. EXPECT does not stop the function, hence the separate
        // null return; callers then assert on the result.
        PnlMailLayer* box = PnlMailLayer::open(m_town);
        EXPECT_NE(box, nullptr);
        if (!box) {
            return nullptr;
        }
        m_town->addChild(box, 129);
        Stage::frames(1);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::RECEIVE_MAIL}));
        cli_user_mail_out list;
        list.mails.assign(mails.begin(), mails.end());
        reply(cmd::RECEIVE_MAIL, list);
        return box;
    }

    static void reply(uint16_t command, const Cmessage& body) {
        // The body is written first because the head has to state its size. The two lengths
        // differ: for a 20-byte body head.len is kProtoHeadLength + 20, while the size passed to
        // process_Online_CMD is 20, although the buffer starts at the head. The closing frame lets
        // the window update before the test looks at it.
        byte_array_t writer;
        body.write_to_buf(writer);
        cli_proto_head_t head;
        head.len = static_cast<uint32_t>(kProtoHeadLength + writer.get_pos());
        head.cmd = command;
        head.seq_num = 1;
        std::vector<uint8_t> frame(kProtoHeadLength);
        head.encode(frame.data());
        frame.insert(frame.end(), writer.get_data(), writer.get_data() + writer.get_pos());
        OnlineManager::sharedManager()->process_Online_CMD(frame.data(), static_cast<int>(writer.get_pos()));
        Stage::frames(1);
    }
    // The same reply serves for a read, a take and a delete, and no field of it is filled in.
    // Which mail changes, and how, must therefore come from what the window remembered when it
    // sent the request.
    static void confirm() { reply(cmd::UPDATE_MAIL, cli_user_update_mail_in{}); }

    /// The 686 requests sent since the last look, as (mail id, operation).
    std::vector<std::pair<uint32_t, uint32_t>> changes() {
        // Looking empties the whole log, other commands included, so each call reports what was
        // sent since the one before. In these tests operation 1 is a read, 2 a take and 3 a
        // delete; a tap that takes from mail 9 yields {9, 2}. A frame with fewer than two words
        // makes at() throw.
        std::vector<std::pair<uint32_t, uint32_t>> sent;
        for (const RoadLine::Sent& frame : m_line.sent) {
            if (frame.cmd == cmd::UPDATE_MAIL) {
                sent.emplace_back(frame.words.at(0), frame.words.at(1));
            }
        }
        m_line.sent.clear();
        return sent;
    }

    static std::string text(const char* member) {
        auto* label = screen::named<engine::LabelTTF>(member);
        return label ? std::string(label->getString()) : "<none>";
    }
    static std::vector<uint32_t> slotItems(PnlMailLayer* box) {
        // Reports the amounts in slot order, not the item ids: {kPill, 2} appears as 2. A slot
        // without a button or with an amount of zero or less gives 0. A mail must be on show,
        // since the mailInfo panel is used without a null check.
        std::vector<uint32_t> shown;
        for (const int32_t tag : PnlMailLayer::kSlotTags) {
            auto* slot = dynamic_cast<BagItemButton*>(screen::named("mailInfo", box)->getChildByTag(tag));
            shown.push_back(slot && slot->getItemNum() > 0 ? static_cast<uint32_t>(slot->getItemNum()) : 0);
        }
        return shown;
    }
};

TEST_F(Mailbox, MailsAreListedNewestFirstAndTheNewestIsShownAndReadOnce) {
    // The list arrives as 5, 9, 7 and must be drawn as 9, 7, 5. The helper gives all three the
    // same age, so the ids decide the order.
    PnlMailLayer* box = open({mail(5, "五"), mail(9, "九"), mail(7, "七")});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text("mailNum"), "3/15");
    std::vector<float> heights;
    for (const char* title : {"九", "七", "五"}) {
        const engine::Node* label = screen::showing(title, box);
        ASSERT_NE(label, nullptr) << title;
        // Heights are compared in world space because the labels may hang under different parents,
        // whose local positions say nothing about each other.
        heights.push_back(label->convertToWorldSpace({}).y);
    }
    EXPECT_GT(heights[0], heights[1]);
    EXPECT_GT(heights[1], heights[2]);
    EXPECT_EQ(text("mailTitle"), "九");
    EXPECT_EQ(text("mailContent"), "九的正文");
    // Showing the newest mail on opening already counts as reading it, so the request goes out
    // without a tap.
    EXPECT_EQ(changes(), (std::vector<std::pair<uint32_t, uint32_t>>{{9, 1}}));

    // The read icon waits for the server: it is absent while the request is pending and appears
    // after the confirmation.
    EXPECT_EQ(screen::picturing("PnlMail/ui_mail_4.png", box), nullptr);
    confirm();
    EXPECT_NE(screen::picturing("PnlMail/ui_mail_4.png", box), nullptr) << "the read icon after the rebuild";
    EXPECT_EQ(text("mailTitle"), "九") << "the shown mail stays chosen";
    screen::tap(screen::showing("七", box));
    EXPECT_EQ(text("mailTitle"), "七");
    screen::tap(screen::showing("九", box));
    EXPECT_EQ(text("mailTitle"), "九");
    EXPECT_EQ(changes(), (std::vector<std::pair<uint32_t, uint32_t>>{{7, 1}})) << "a read mail is not read again";
}

TEST_F(Mailbox, MoneyShowsApartAndOnlyThreeItemsTakeSlots) {
    // Item id 1 is money and goes to its own label, so it uses up no slot. Of the remaining
    // amounts 2, 3, 4 and 5 the first three fill the slots and the cloth is not shown.
    PnlMailLayer* box = open(
        {mail(3, "有钱", {{1, 500}, {kPill, 2}, {kOre, 3}, {kStone, 4}, {kCloth, 5}}), mail(2, "无钱", {{kOre, 7}})});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text("moneyInside"), "500");
    EXPECT_EQ(slotItems(box), (std::vector<uint32_t>{2, 3, 4}));
    screen::tap(screen::showing("无钱", box));
    EXPECT_EQ(text("moneyInside"), "0") << "the last mail's money is not left standing";
    EXPECT_EQ(slotItems(box), (std::vector<uint32_t>{7, 0, 0}));
}

TEST_F(Mailbox, ATakeEmptiesTheMailItWasAskedForEvenWhenAnotherIsChosenMeanwhile) {
    PnlMailLayer* box = open({mail(9, "礼物", {{kPill, 5}, {kStone, 2}, {kUnknown, 1}}, mail_info_t::kRead),
                              mail(7, "另一封", {{kOre, 1}}, 1)});
    ASSERT_NE(box, nullptr);
    changes();
    // An item the table lacks takes its slot but opens no tip.
    screen::tap(screen::named("mailInfo", box)->getChildByTag(PnlMailLayer::kSlotTags[2]));
    EXPECT_EQ(screen::first<KvTipsLayer>(KvTopLayer::getInstance()), nullptr);
    screen::tap(screen::named("mailInfo", box)->getChildByTag(PnlMailLayer::kSlotTags[0]));
    ASSERT_NE(screen::first<KvTipsLayer>(KvTopLayer::getInstance()), nullptr) << "the pill's tip";
    screen::tap(engine::Point{20, 20});
    ASSERT_TRUE(screen::tapNamed("takeBtn", box));
    EXPECT_EQ(changes(), (std::vector<std::pair<uint32_t, uint32_t>>{{9, 2}}));
    // The button is disabled as soon as the take is sent, before any answer.
    EXPECT_FALSE(screen::named<engine::Button>("takeBtn", box)->isEnabled());

    // Mail 7 is on show when the answer comes, yet mail 9 must be the one emptied. Choosing 7
    // sends nothing, as the empty log at the end of the test confirms; a request here would make
    // the window forget the take, which the next test covers.
    screen::tap(screen::showing("另一封", box));
    confirm();
    EXPECT_TRUE(UserData::sharedInstance()->mails.at(9).attachments.empty());
    EXPECT_EQ(UserData::sharedInstance()->mails.at(7).attachments.size(), 1u);
    EXPECT_TRUE(screen::shows("小还丹 X 5", KvTopLayer::getInstance()));
    EXPECT_TRUE(screen::shows("强化石 X 2", KvTopLayer::getInstance()));

    screen::tap(screen::showing("礼物", box));
    auto* take = screen::named<engine::Button>("takeBtn", box);
    EXPECT_FALSE(take->isEnabled()) << "a mail without attachments offers nothing to take";
    screen::tapNamed("takeBtn", box);
    EXPECT_TRUE(changes().empty());
}

TEST_F(Mailbox, AnotherChangeSentMeanwhileDropsTheTakeWaitedFor) {
    PnlMailLayer* box = open({mail(9, "礼物", {{kPill, 5}}, mail_info_t::kRead), mail(7, "未读")});
    ASSERT_NE(box, nullptr);
    screen::tapNamed("takeBtn", box);
    // Choosing the unread mail sends its read; the next confirmation may be that one's.
    screen::tap(screen::showing("未读", box));
    EXPECT_EQ(changes(), (std::vector<std::pair<uint32_t, uint32_t>>{{9, 2}, {7, 1}}));
    // Two requests are open and the confirmation does not say which it answers. The window gives
    // up the take rather than emptying mail 9 on a guess, so the pill stays and no gain is
    // announced.
    confirm();
    EXPECT_EQ(UserData::sharedInstance()->mails.at(9).attachments.size(), 1u);
    EXPECT_FALSE(screen::shows("小还丹 X 5", KvTopLayer::getInstance()));
}

TEST_F(Mailbox, DeletingAsksOnlyForAMailWithAttachmentsAndRemovesTheMailAskedFor) {
    // UserData outlives a single test, so the reminder entry for this question is erased before
    // and after; otherwise a stored choice could carry over between tests.
    UserData::sharedInstance()->reminders.erase(RemindMessageBox::kBountyRefreshOrDeleteMail);
    PnlMailLayer* box = open({mail(9, "带附件", {{kPill, 1}}, 1), mail(5, "公告", {}, 1)});
    ASSERT_NE(box, nullptr);
    changes();
    screen::tapNamed("deleteBtn", box);
    ASSERT_TRUE(screen::shows("该邮件内含有附件，确定要删除嘛?"));
    ASSERT_TRUE(screen::tapText("取消"));
    EXPECT_FALSE(screen::shows("该邮件内含有附件，确定要删除嘛?"));
    EXPECT_TRUE(changes().empty());
    // A confirmation nobody asked for shows that cancelling left no delete pending: both mails
    // must survive it.
    confirm();
    EXPECT_EQ(UserData::sharedInstance()->mails.size(), 2u) << "nothing was waited for";

    screen::tapNamed("deleteBtn", box);
    ASSERT_TRUE(screen::tapText("确定"));
    EXPECT_EQ(changes(), (std::vector<std::pair<uint32_t, uint32_t>>{{9, 3}}));
    // The player turns to the other mail before the server answers.
    screen::tap(screen::showing("公告", box));
    confirm();
    EXPECT_FALSE(UserData::sharedInstance()->mails.contains(9));
    EXPECT_TRUE(UserData::sharedInstance()->mails.contains(5));
    EXPECT_EQ(text("mailNum"), "1/15");
    EXPECT_EQ(text("mailTitle"), "公告");

    // Mail 5 has no attachments, so one tap sends the delete directly. Once it is confirmed the
    // list is empty and the detail panel can no longer be found.
    screen::tapNamed("deleteBtn", box);
    EXPECT_EQ(changes(), (std::vector<std::pair<uint32_t, uint32_t>>{{5, 3}})) << "no attachments, no question";
    confirm();
    EXPECT_TRUE(UserData::sharedInstance()->mails.empty());
    EXPECT_EQ(text("mailNum"), "0/15");
    EXPECT_EQ(screen::named("mailInfo", box), nullptr) << "nothing to show";
    UserData::sharedInstance()->reminders.erase(RemindMessageBox::kBountyRefreshOrDeleteMail);
}

TEST(MailTimeLeft, CountsWholeHoursAndDaysUntilSevenDaysAfterSending) {
    constexpr int64_t kHour = 3600;
    constexpr int64_t kDay = 24 * kHour;
    const int64_t sent = 1'700'000'000;
    // Each case gives the age of the mail and the text for what is left of seven days. At 6 days 6
    // hours, 18 hours remain and the day part is dropped; at 2 days the zero hours are kept,
    // giving "5天0时". One second before the end rounds down to "0时", and from exactly seven days on
    // the text is empty.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {6 * kDay + 6 * kHour, "18时"}, {2 * kDay, "5天0时"}, {0, "7天0时"},
        {7 * kDay - 1, "0时"},          {7 * kDay, ""},       {8 * kDay, ""},
    };
    for (const auto& [age, shown] : cases) {
        EXPECT_EQ(MailSprite::timeLeft(sent, sent + age), shown) << age;
    }
}

} // namespace
