/*
 * Turns a press on a price button into one payment call to the store SDK. The button's tag selects
 * the amount, the player's data supplies role and zone, and the outcome goes to
 * UCSdkCallback::pay_callback rather than back to this panel.
 */
#include "Community/Vip/PnlRechargeLayer.h"

#include "Engine/Core/Log.h"
#include "LoginLayer/UCSdkCallback.h"
#include "Platform/Settings.h"
#include "Platform/StoreSdk.h"
#include "Player/UserData.h"

#include <array>
#include <ctime>

using namespace engine;

namespace {

// Indexed by button tag, so the order must match the tags in the scene file: tag 3 is 50.
constexpr std::array<float, 6> kAmounts = {5, 15, 25, 50, 100, 250};
/// The store's level argument, which the payment server does not read.
constexpr const char* kGrade = "1";

} // namespace

float PnlRechargeLayer::amountOf(int tag) {
    return tag >= 0 && tag < static_cast<int>(kAmounts.size()) ? kAmounts[static_cast<size_t>(tag)] : 0;
}

std::string PnlRechargeLayer::orderIdOf(int64_t unixTime, int zone, uint32_t roleId) {
    return engine::format("%lld#%d#%u", static_cast<long long>(unixTime), zone, roleId);
}

std::string PnlRechargeLayer::notifyAddress() {
    // The path starts with a slash, so the setting has to end without one.
    return platform::Settings::sharedSettings()->getString("payment.host") + kNotifyPath;
}

TouchLayer* PnlRechargeLayer::loadLayer() {
    setPrority(kPriority);
    return this;
}

void PnlRechargeLayer::onRechargeClick(Node* sender) {
    engine::log("充值按钮被点击");
    const float amount = amountOf(sender ? sender->getTag() : -1);
    UserData* user = UserData::sharedInstance();
    const std::string roleId = engine::format("%u", user->roleId);
    // The store gets the zone counted from one, while the order id keeps it counted from zero:
    // areaID 4 is sent as "5" but appears as #4# in the order.
    const std::string zone = engine::format("%d", UserData::areaID + 1);
    const std::string orderId = orderIdOf(static_cast<int64_t>(std::time(nullptr)), UserData::areaID, user->roleId);
    engine::log("!!!orderId:%s", orderId.c_str());
    const std::string notify = notifyAddress();
    platform::StoreSdk::sharedSdk()->pay(false, amount, 0, roleId.c_str(), user->getRoleName().c_str(), kGrade,
                                         zone.c_str(), notify.c_str(), orderId.c_str(), &UCSdkCallback::pay_callback);
}

void PnlRechargeLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
