/*
 * Turns one store notice into gold on a role, checking the cheap things first and touching the
 * database last. The query's texts are parsed, then the digest of the filled template is compared
 * with the notice's own, and only then does a transaction open. Inside it the role is looked up,
 * the order recorded and the gold added, in that order, since the insert is what decides whether
 * the gold is still owed. Each refusal returns its own status and text.
 */
#include "StandIn/PaymentNotices.h"

#include "Engine/Core/Digest.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TextTemplate.h"
#include "StandIn/Saves.h"

#include <charconv>
#include <optional>

namespace {

constexpr int kBadNotice = 400;
constexpr int kBadSignature = 403;
constexpr int kNoSuchRole = 404;
constexpr int kAlreadyPaid = 409;
constexpr int kNotSaved = 500;
constexpr int64_t kCentsPerUnit = 100;
/// More than any single payment the store offers; a larger amount is refused rather than overflowing the gold.
constexpr int64_t kLargestUnits = 100000;
constexpr size_t kDigestLength = 32;
constexpr size_t kLongestOrderId = 63;

// A missing field and an empty one read alike. The view points into the query's own string, so it
// lasts only as long as the query does.
std::string_view valueOf(const PaymentNotices::Query& query, std::string_view name) {
    const auto found = query.find(name);
    return found == query.end() ? std::string_view() : std::string_view(found->second);
}

// The whole text has to be digits: "12a", "-1" and an empty text give nothing, and so does
// 4294967296, which does not fit 32 bits.
std::optional<uint32_t> wholeOf(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// "5.00" as 500 cents; the store writes two decimals.
std::optional<int64_t> centsOf(std::string_view amount) {
    const size_t point = amount.find('.');
    // The point and two decimals make three characters: "5.00" has size 4 and its point at 1,
    // while "5" and "5.0" are refused.
    if (point == std::string_view::npos || amount.size() - point != 3) {
        return std::nullopt;
    }
    const std::optional<uint32_t> units = wholeOf(amount.substr(0, point));
    const std::optional<uint32_t> cents = wholeOf(amount.substr(point + 1));
    if (!units || !cents || *units > kLargestUnits) {
        return std::nullopt;
    }
    return static_cast<int64_t>(*units) * kCentsPerUnit + *cents;
}

} // namespace

PaymentNotices::Reply PaymentNotices::notice(const Query& query) {
    const std::string orderId(valueOf(query, "orderId"));
    const std::string amount(valueOf(query, "amount"));
    const std::string role(valueOf(query, "roleId"));
    const std::string account(valueOf(query, "accountId"));
    const std::string_view sign = valueOf(query, "sign");
    const std::optional<int64_t> cents = centsOf(amount);
    const std::optional<uint32_t> roleId = wholeOf(role);
    // Only whole amounts turn into whole gold.
    if (orderId.empty() || orderId.size() > kLongestOrderId || !cents || *cents <= 0 || *cents % kCentsPerUnit != 0 ||
        !roleId) {
        return {kBadNotice, "bad notice"};
    }
    if (m_template.empty() || sign.size() != kDigestLength) {
        return {kBadSignature, "bad signature"};
    }
    // The signed text takes the fields as they arrived, "5.00" and not 500, because the digest
    // depends on every character.
    const engine::TemplateValues values = {
        {"orderId", orderId}, {"amount", amount}, {"roleId", role}, {"accountId", account}};
    if (!engine::sameDigest(engine::md5Hex(engine::fillTemplate(m_template, values)), sign)) {
        return {kBadSignature, "bad signature"};
    }

    // The division leaves no remainder after the check above: 500 cents are 5 units and 100 gold.
    const int64_t gold = *cents / kCentsPerUnit * kGoldPerUnit;
    Database& db = m_saves.database;
    Database::Transaction transaction(db);
    if (!db.first("SELECT 1 FROM roles WHERE id = ?", {*roleId})) {
        return {kNoSuchRole, "no such role"};
    }
    // The order id is the key: a notice told again credits nothing.
    if (!db.exec("INSERT OR IGNORE INTO payments (order_id, role_id, amount_cents, gold, paid_at)"
                 " VALUES (?, ?, ?, ?, ?)",
                 {orderId, *roleId, *cents, gold, m_saves.now()})) {
        return {kNotSaved, "not saved"};
    }
    // An ignored insert changes no row. The count belongs to the latest statement, so it has to be
    // read before the update.
    if (db.changes() != 1) {
        return {kAlreadyPaid, "already paid"};
    }
    if (!db.exec("UPDATE roles SET gold = gold + ?, recharge_gold = recharge_gold + ? WHERE id = ?",
                 {gold, gold, *roleId}) ||
        !transaction.commit()) {
        return {kNotSaved, "not saved"};
    }
    engine::log("payment %s credited %lld gold to role %u", orderId.c_str(), static_cast<long long>(gold), *roleId);
    return {200, "success"};
}
