// The mailbox: listing a role's mails, reading, taking the attachments and deleting, and the letters of a new role.

#include "Network/Protocol/Messages/MailMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Rewards.h"
#include "StandIn/Saves.h"

#include <optional>
#include <string>
#include <vector>

namespace {

/// The mailbox holds this many; older mails wait until newer ones are deleted.
constexpr uint32_t kMailboxSize = 15;

// One letter of the list below. The texts are string literals, so the bare pointers stay valid for
// the whole run.
struct Letter {
    const char* sender;
    const char* title;
    const char* content;
    std::vector<item_unit_t> attachments;
};

// In the order they are sent: the later one is the newer and opens first.
const std::vector<Letter>& newRoleLetters() {
    // Built once, at the first call, and shared by reference afterwards. An attachment pairs an
    // item id with a count: {10001, 5} sends five of item 10001.
    static const std::vector<Letter> letters = {
        {"临安知府", "江湖告示", "近日城外山道常有山贼出没，过往行人务必结伴而行，天黑之前进城。", {}},
        {"江湖驿站",
         "欢迎来到江湖",
         "少侠初入江湖，驿站备下薄礼一份：丹药、强化石与一件布衣，请收下附件，祝少侠一路顺风。",
         {{10001, 5}, {30001, 2}, {40101, 1}}},
    };
    return letters;
}

// Looks the gifts up by mail id alone, so the caller must have settled first whose mail it is. A
// failed query gives an empty list, just like a mail without gifts.
std::vector<item_unit_t> attachmentsOf(Database& database, uint32_t mailId) {
    std::vector<item_unit_t> attachments;
    const auto rows = database.run("SELECT item_id, count FROM mail_items WHERE mail_id = ? ORDER BY place", {mailId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        attachments.push_back({row.word(0), row.word(1)});
    }
    return attachments;
}

/// The mail if the role owns it.
std::optional<mail_info_t> ownMail(Database& database, uint32_t roleId, uint32_t mailId) {
    // The role id is part of the condition, so another role's mail id looks the same as one that
    // does not exist.
    const auto row =
        database.first("SELECT id, send_time, state, sender, title, content FROM mails WHERE id = ? AND role_id = ?",
                       {mailId, roleId});
    if (!row) {
        return std::nullopt;
    }
    mail_info_t mail;
    mail.mail_id = row->word(0);
    mail.send_time = row->word(1);
    mail.state = row->word(2);
    mail.sender = row->text(3);
    mail.title = row->text(4);
    mail.content = row->text(5);
    const std::vector<item_unit_t> attachments = attachmentsOf(database, mail.mail_id);
    mail.attachments.assign(attachments.begin(), attachments.end());
    return mail;
}

/// Credits the attachments to the role: reward types to its counters, items to its bag. False when the bag has no
/// room or a sum would not fit; the caller's transaction then leaves everything as it was.
bool credit(Saves& saves, Roles::Role& role, const std::vector<item_unit_t>& attachments) {
    // Ids up to rewards::kLast change counters in the loaded role only, and the save after the
    // loop stores them. Larger ids go to the bag at once, so an early return relies on the caller
    // not committing.
    for (const item_unit_t& attachment : attachments) {
        const bool credited =
            attachment.item_id <= rewards::kLast
                ? rewards::grant(role, attachment.item_id, attachment.count)
                : saves.roles.addToBag(role.id, attachment.item_id, attachment.count, role.bagCapacity);
        if (!credited) {
            return false;
        }
    }
    return saves.roles.save(role);
}

GameReply take(Saves& saves, uint32_t roleId, uint32_t mailId) {
    // One transaction for the check, the credit and the emptying, so that a mail's gifts are credited once.
    Database::Transaction transaction(saves.database);
    const std::optional<mail_info_t> mail = ownMail(saves.database, roleId, mailId);
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!mail || !role) {
        return refuse(code::kBadData);
    }
    // Once the gifts are taken the mail has no mail_items rows left, so a second request ends here
    // instead of crediting again.
    if (mail->attachments.empty()) {
        return refuse(code::kBadRequest);
    }
    if (!credit(saves, *role, mail->attachments)) {
        return refuse(code::kBagFull);
    }
    // Taking the gifts also marks the mail as read, and the mail itself stays. Naming it by id
    // alone is enough here, because ownMail has already matched it to the role.
    if (!saves.database.exec("DELETE FROM mail_items WHERE mail_id = ?", {mailId}) ||
        !saves.database.exec("UPDATE mails SET state = ? WHERE id = ?", {mail_info_t::kRead, mailId}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    return {};
}

} // namespace

namespace mail {

GameReply list(GameRequest& request) {
    cli_user_mail_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Database& database = request.saves.database;
    const uint32_t roleId = request.connection.roleId;
    cli_user_mail_out out;
    // Sorted by id and not by send time, since the letters of a new role share one send time. With
    // 20 mails the newest 15 are sent.
    const auto rows =
        database.run("SELECT id FROM mails WHERE role_id = ? ORDER BY id DESC LIMIT ?", {roleId, kMailboxSize});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        // Each id costs two more queries, one for the mail and one for its gifts, so a full box
        // takes 31 in all.
        if (std::optional<mail_info_t> mail = ownMail(database, roleId, row.word(0))) {
            out.mails.push_back(*mail);
        }
    }
    return replyWith(out);
}

GameReply update(GameRequest& request) {
    cli_user_update_mail_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Database& database = request.saves.database;
    const uint32_t roleId = request.connection.roleId;
    switch (in.operation) {
    case MailOperation::Read:
        // For a missing mail or another role's, the statement succeeds without touching a row, so
        // exactly one changed row is demanded. Reading a mail twice still passes, as SQLite counts
        // matched rows even when the value stays the same.
        if (!database.exec("UPDATE mails SET state = ? WHERE id = ? AND role_id = ?",
                           {mail_info_t::kRead, in.mail_id, roleId}) ||
            database.changes() != 1) {
            return refuse(code::kBadData);
        }
        return {};
    case MailOperation::TakeAttachments:
        return take(request.saves, roleId, in.mail_id);
    case MailOperation::Delete: {
        Database::Transaction transaction(database);
        // The order matters: changes() reports on the latest statement, so it is read before the
        // second DELETE. That one goes by mail id alone and may run only after the first has
        // proved the mail to be this role's. Gifts not yet taken are deleted too.
        if (!database.exec("DELETE FROM mails WHERE id = ? AND role_id = ?", {in.mail_id, roleId}) ||
            database.changes() != 1 || !database.exec("DELETE FROM mail_items WHERE mail_id = ?", {in.mail_id}) ||
            !transaction.commit()) {
            return refuse(code::kBadData);
        }
        return {};
    }
    }
    return refuse(code::kBadRequest);
}

// All letters are written in one transaction, so a role gets the whole set or none. Each call
// inserts them anew; call it once for a role.
bool welcome(Saves& saves, uint32_t roleId) {
    Database::Transaction transaction(saves.database);
    // One clock reading for all letters, which leaves only their ids to tell the newer from the
    // older.
    const int64_t now = saves.now();
    for (const Letter& letter : newRoleLetters()) {
        if (!saves.database.exec(
                "INSERT INTO mails (role_id, send_time, sender, title, content) VALUES (?, ?, ?, ?, ?)",
                {roleId, now, letter.sender, letter.title, letter.content})) {
            return false;
        }
        // Kept before the gifts are inserted, since those inserts can change what lastInsertId
        // reports.
        const int64_t mailId = saves.database.lastInsertId();
        uint32_t place = 0;
        for (const item_unit_t& attachment : letter.attachments) {
            // Places restart at 0 in each letter, and attachmentsOf sorts by them, so 10001, 30001
            // and 40101 are listed in the order written above.
            if (!saves.database.exec("INSERT INTO mail_items (mail_id, place, item_id, count) VALUES (?, ?, ?, ?)",
                                     {mailId, place++, attachment.item_id, attachment.count})) {
                return false;
            }
        }
    }
    return transaction.commit();
}

} // namespace mail
