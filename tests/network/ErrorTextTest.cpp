/*
 * Checks the table from error codes to player texts and the path that brings a text to the tip
 * presenter, with one default text for codes outside the table.
 */
#include "Network/DealErrorCode.h"

#include <gmock/gmock.h>

#include <string>

TEST(ErrorTexts, EachCodeHasItsOwnTextAndEveryOtherCodeTheDefault) {
    // The default cases include neighbours of known codes, such as 10038 after 10037, and a known
    // code with its sign turned.
    const std::pair<int, std::string_view> cases[] = {
        {1003, "你的网络连接已断开，请重新连接!"},
        {1224, "已添加过该好友!"},
        {10008, "银两不够!"},
        {10013, "黄金不足!"},
        {10037, "背包容量已达上限！"},
        {10040, "已经拥有了这个伙伴，不能再次拥有"},
        {10053, "伙伴下阵失败!"},
        {0, "系统出错!"},
        {-10008, "系统出错!"},
        {10003, "系统出错!"},
        {10038, "系统出错!"},
        {10050, "系统出错!"},
        {10054, "系统出错!"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(DealErrorCode::errorText(code), text) << code;
    }
}

TEST(ErrorTexts, TheTextGoesToTheToast) {
    std::vector<std::string> shown;
    DealErrorCode::setTipPresenter([&](std::string_view text) { shown.emplace_back(text); });
    DealErrorCode::dealErrorFunc(10016);
    DealErrorCode::dealErrorFunc(99999);
    // Removed before the list it refers to goes out of scope.
    DealErrorCode::setTipPresenter(nullptr);
    EXPECT_THAT(shown, testing::ElementsAre("用户的背包满了!", "系统出错!"));
}
