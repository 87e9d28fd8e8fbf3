#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The platform's own message box, for what must reach the player even when no scene can show it.
class SystemMessageBox {
public:
    using Presenter = std::function<void(std::string_view text, std::string_view title)>;

    /// Shows the text under the title; without a presenter it is only logged.
    static void show(std::string_view text, std::string_view title);
    /// Where boxes go from now on; the window installs one, tests their own. Null goes back to the log.
    static void setPresenter(Presenter presenter);
};

} // namespace engine
