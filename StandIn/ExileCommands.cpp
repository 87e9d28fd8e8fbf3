// Partners leaving and coming back: the reserve and exile lists, dismissing and recalling.

#include "Config/GameData.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/Formulas/PartnerSeats.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

namespace exile {

namespace {

// The client's texts for these refusals.
constexpr uint32_t kTooManyPartners = 10041;
constexpr uint32_t kSeated = 10051;

// The two values of the request's kind that partnerList accepts; it refuses all others.
constexpr uint32_t kReserveList = 2;
constexpr uint32_t kExileList = 3;
// The modes recallPartner dispatches on: 0 sends a partner away and 1 brings one back. The reply's
// status follows the same numbering, 0 after a dismissal and kRecalled after a recall.
constexpr uint32_t kDismiss = 0;
constexpr uint32_t kRecall = 1;
constexpr uint32_t kRecalled = 1;

/// The aptitude and inheritance flags of a carried partner; none are kept for a partner that has neither.
void addMarks(Database& db, uint32_t roleId, partner_info_t& info) {
    // Without a row, both fields keep the defaults of partner_info_t. The word indexes follow the
    // order of the SELECT's columns, so the two must change together.
    if (const auto marks = db.first("SELECT inherit_flags, aptitude FROM partner_marks WHERE role_id = ? AND"
                                    " partner_id = ?",
                                    {roleId, info.partner_id})) {
        info.inherit_flags = marks->word(0);
        info.aptitude = marks->word(1);
    }
}

// Joins the partner rows with the worn skill and the marks, for seated and reserve partners alike.
// Callers that want only the reserve must filter by position themselves, while recall relies on
// the full count for its limit.
std::vector<partner_info_t> carried(Saves& saves, uint32_t roleId) {
    std::vector<partner_info_t> partners;
    for (const Roles::Partner& partner : saves.roles.partners(roleId)) {
        partner_info_t info;
        info.partner_id = partner.partnerId;
        info.exp = partner.exp;
        info.level = partner.level;
        info.position = partner.position;
        info.skill = partners::wornSkill(saves, roleId, partner.partnerId);
        addMarks(saves.database, roleId, info);
        partners.push_back(info);
    }
    return partners;
}

// Reads the partners sent away. The table holds neither position nor skill, so those fields keep
// their defaults. A failed query gives an empty list, which callers cannot tell from a role
// without exiles.
std::vector<partner_info_t> exiled(Database& db, uint32_t roleId) {
    std::vector<partner_info_t> partners;
    const auto rows = db.run(
        "SELECT partner_id, exp, level, inherit_flags, aptitude FROM exiled_partners"
        " WHERE role_id = ? ORDER BY partner_id",
        {roleId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        partner_info_t info;
        info.partner_id = row.word(0);
        info.exp = static_cast<uint64_t>(row.number(1));
        info.level = row.word(2);
        info.inherit_flags = row.word(3);
        info.aptitude = row.word(4);
        partners.push_back(info);
    }
    return partners;
}

// The pointer refers into the caller's vector, so that vector must stay alive and unchanged while
// the result is used. Null means the partner is not in the list.
const partner_info_t* find(const std::vector<partner_info_t>& partners, uint32_t partnerId) {
    for (const partner_info_t& partner : partners) {
        if (partner.partner_id == partnerId) {
            return &partner;
        }
    }
    return nullptr;
}

// Moves a reserve partner into the exile table. The list is read before anything is deleted,
// because both the INSERT and the reply need the values that the DELETE statements remove.
GameReply dismiss(GameRequest& request, uint32_t partnerId) {
    const uint32_t roleId = request.connection.roleId;
    const std::vector<partner_info_t> partners = carried(request.saves, roleId);
    const partner_info_t* partner = find(partners, partnerId);
    if (!partner) {
        return refuse(code::kBadData);
    }
    // Only a partner in reserve can be sent away.
    if (partner->inBattle()) {
        return refuse(kSeated);
    }
    Database& db = request.saves.database;
    // The statements below are chained with || so that the first failure skips the rest, and
    // commit is reached only when the copy, both deletions and the release of the skill have
    // succeeded.
    Database::Transaction transaction(db);
    if (!db.exec("INSERT OR REPLACE INTO exiled_partners (role_id, partner_id, exp, level, inherit_flags, aptitude)"
                 " VALUES (?, ?, ?, ?, ?, ?)",
                 {roleId, partnerId, static_cast<int64_t>(partner->exp), partner->level, partner->inherit_flags,
                  partner->aptitude}) ||
        !db.exec("DELETE FROM partners WHERE role_id = ? AND partner_id = ?", {roleId, partnerId}) ||
        !db.exec("DELETE FROM partner_marks WHERE role_id = ? AND partner_id = ?", {roleId, partnerId}) ||
        // The skill he wore stays with the player, free for another partner.
        !db.exec("UPDATE partner_skills SET owner_id = 0 WHERE role_id = ? AND owner_id = ?", {roleId, partnerId}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_recall_partner_out out;
    out.status = 0;
    out.partner = *partner;
    out.partner.position = partner_info_t::kReserve;
    return replyWith(out);
}

// The reverse of dismiss: experience, level and marks return from the exile table. The skill does
// not, since dismissal cleared its owner, so the partner comes back without one.
GameReply recall(GameRequest& request, uint32_t partnerId) {
    const uint32_t roleId = request.connection.roleId;
    Database& db = request.saves.database;
    const std::vector<partner_info_t> away = exiled(db, roleId);
    const partner_info_t* partner = find(away, partnerId);
    if (!partner) {
        return refuse(code::kBadData);
    }
    // Seated and reserve partners both count. The comparison is >= because the recalled partner
    // needs a place of his own: a role already at the limit is refused.
    if (carried(request.saves, roleId).size() >= kMostCarriedPartners) {
        return refuse(kTooManyPartners);
    }
    Database::Transaction transaction(db);
    // Position 0 puts the partner in reserve, whatever seats are free. The exile row is deleted in
    // the same transaction, so that he does not end up in both tables.
    if (!db.exec("INSERT OR REPLACE INTO partners (role_id, partner_id, exp, level, position) VALUES (?, ?, ?, ?, 0)",
                 {roleId, partnerId, static_cast<int64_t>(partner->exp), partner->level}) ||
        !db.exec("INSERT OR REPLACE INTO partner_marks (role_id, partner_id, inherit_flags, aptitude)"
                 " VALUES (?, ?, ?, ?)",
                 {roleId, partnerId, partner->inherit_flags, partner->aptitude}) ||
        !db.exec("DELETE FROM exiled_partners WHERE role_id = ? AND partner_id = ?", {roleId, partnerId}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_recall_partner_out out;
    out.status = kRecalled;
    out.partner = *partner;
    return replyWith(out);
}

} // namespace

GameReply partnerList(GameRequest& request) {
    cli_user_get_partner_list_in in;
    if (!request.read(in) || (in.kind != kReserveList && in.kind != kExileList)) {
        return refuse(code::kBadRequest);
    }
    const uint32_t roleId = request.connection.roleId;
    std::vector<partner_info_t> partners;
    if (in.kind == kExileList) {
        partners = exiled(request.saves.database, roleId);
    } else {
        // Drops the seated partners, as these are carried but not in reserve.
        for (const partner_info_t& partner : carried(request.saves, roleId)) {
            if (!partner.inBattle()) {
                partners.push_back(partner);
            }
        }
    }
    cli_user_get_partner_list_out out;
    out.partners.assign(partners.begin(), partners.end());
    return replyWith(out);
}

// The request's role_id is a partner's id here; the player's own id is taken from the connection.
// Ids without a partner configuration are refused before either table is read.
GameReply recallPartner(GameRequest& request) {
    cli_user_recall_partner_in in;
    if (!request.read(in) || !GameData::getPartnerConf(static_cast<int>(in.role_id))) {
        return refuse(code::kBadRequest);
    }
    if (in.mode == kDismiss) {
        return dismiss(request, in.role_id);
    }
    if (in.mode == kRecall) {
        return recall(request, in.role_id);
    }
    return refuse(code::kBadRequest);
}

} // namespace exile
