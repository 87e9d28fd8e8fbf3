#pragma once

#include <functional>
#include <string_view>

/// The one table of texts for the error codes that the game and login servers report; each reaches the player as
/// one toast.
class DealErrorCode {
public:
    using TipPresenter = std::function<void(std::string_view text)>;

    /// Shows the code's text, or "系统出错!" for a code without one.
    static void dealErrorFunc(int code);
    static std::string_view errorText(int code);
    /// Where the toast goes; the top layer installs itself here.
    static void setTipPresenter(TipPresenter presenter);
};
