#include "Network/DealErrorCode.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct ErrorText {
    int code;
    std::string_view text;
};

// In code order, for the binary search.
constexpr std::array kErrorTexts = {
    ErrorText{1003, "你的网络连接已断开，请重新连接!"},
    ErrorText{1100, "此用户名已注册!"},
    ErrorText{1101, "未找到该用户名!"},
    ErrorText{1103, "用户名或密码出错!"},
    ErrorText{1107, "用户已被冻结!"},
    ErrorText{1224, "已添加过该好友!"},
    ErrorText{10006, "系统错误"},
    ErrorText{10007, "客户端发送的数据不合法"},
    ErrorText{10008, "银两不够!"},
    ErrorText{10009, "数据出错!"},
    ErrorText{10010, "游戏配置错误!"},
    ErrorText{10011, "等级不够!"},
    ErrorText{10012, "等级已经到顶了!"},
    ErrorText{10013, "黄金不足!"},
    ErrorText{10014, "内功值不够!"},
    ErrorText{10015, "真气值不够!"},
    ErrorText{10016, "用户的背包满了!"},
    ErrorText{10017, "VIP等级不够!"},
    ErrorText{10018, "体力值不够!"},
    ErrorText{10019, "体力值已满!"},
    ErrorText{10020, "背包已达上限!"},
    ErrorText{10021, "进入战斗错误!"},
    ErrorText{10022, "扫图出错!"},
    ErrorText{10023, "战斗错误!"},
    ErrorText{10024, "系统繁忙!"},
    ErrorText{10025, "物品数量不足!"},
    ErrorText{10026, "进入关卡所需条件不足!"},
    ErrorText{10027, "声望不够!"},
    ErrorText{10028, "已经领取过奖励了!"},
    ErrorText{10029, "次数上限已到!"},
    ErrorText{10030, "用户重复登录!"},
    ErrorText{10031, "日期错误!"},
    ErrorText{10032, "兑换限制错误!"},
    ErrorText{10033, "任务已接!"},
    ErrorText{10034, "任务没有接取!"},
    ErrorText{10035, "冷却时间没到!"},
    ErrorText{10036, "装备职业不符!"},
    ErrorText{10037, "背包容量已达上限！"},
    ErrorText{10040, "已经拥有了这个伙伴，不能再次拥有"},
    ErrorText{10041, "携带伙伴数到达上限"},
    ErrorText{10042, "超过购买限制数量"},
    ErrorText{10046, "重置次数已用完！"},
    ErrorText{10049, "不在活动时间!"},
    ErrorText{10051, "伙伴已经被携带！"},
    ErrorText{10052, "战力值不足!"},
    ErrorText{10053, "伙伴下阵失败!"},
};

constexpr std::string_view kUnknownError = "系统出错!";

static_assert(std::ranges::is_sorted(kErrorTexts, {}, &ErrorText::code));

DealErrorCode::TipPresenter& presenter() {
    return engine::immortal<DealErrorCode::TipPresenter>();
}

} // namespace

std::string_view DealErrorCode::errorText(int code) {
    const auto found = std::ranges::lower_bound(kErrorTexts, code, {}, &ErrorText::code);
    return found != kErrorTexts.end() && found->code == code ? found->text : kUnknownError;
}

void DealErrorCode::dealErrorFunc(int code) {
    const std::string_view text = errorText(code);
    if (presenter()) {
        presenter()(text);
    } else {
        engine::log("%.*s", static_cast<int>(text.size()), text.data());
    }
}

void DealErrorCode::setTipPresenter(TipPresenter tipPresenter) {
    presenter() = std::move(tipPresenter);
}
