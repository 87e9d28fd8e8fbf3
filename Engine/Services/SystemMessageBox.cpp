/*
 * Logs every message box and then passes it to the one shared presenter; an empty presenter tests
 * false, which leaves the log line as the only output.
 */
#include "Engine/Services/SystemMessageBox.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

namespace engine {

void SystemMessageBox::show(std::string_view text, std::string_view title) {
    engine::log("message box %.*s: %.*s", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
                text.data());
    if (const Presenter& presenter = immortal<Presenter>()) {
        presenter(text, title);
    }
}

void SystemMessageBox::setPresenter(Presenter presenter) {
    immortal<Presenter>() = std::move(presenter);
}

} // namespace engine
