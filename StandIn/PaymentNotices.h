#pragma once

#include <map>
#include <string>
#include <string_view>

struct Saves;

/// The payment web server's notice: the store tells it that a role has paid for an order, and it credits the role's
/// gold and its recharge total, which the VIP level follows. A notice counts only when its signature checks, and an
/// order id is credited once.
class PaymentNotices {
public:
    using Query = std::map<std::string, std::string, std::less<>>;
    /// Gold credited for one unit of money, as the store's statistics count it.
    static constexpr int kGoldPerUnit = 20;

    struct Reply {
        int status = 200;
        std::string body;
    };

    /// `signatureTemplate` names "{orderId}", "{amount}", "{roleId}" and "{accountId}"; without one nothing is paid.
    PaymentNotices(Saves& saves, std::string signatureTemplate)
        : m_saves(saves), m_template(std::move(signatureTemplate)) {}

    Reply notice(const Query& query);

private:
    Saves& m_saves;
    std::string m_template;
};
