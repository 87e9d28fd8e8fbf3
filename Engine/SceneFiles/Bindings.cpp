/*
 * Collects the named nodes and controls of a scene file, connects callbacks to the controls that
 * match, and reports what was left over. The add calls come first, then the target's requests,
 * then reportUnbound, which goes by the taken flags.
 */
#include "Engine/SceneFiles/Bindings.h"

#include "Engine/Scene/Node.h"

namespace engine {
namespace {

/// The source path from the game's own folders on, as the assertion line gives it.
std::string_view sourcePath(std::string_view file) {
    // The last occurrence counts, and earlier folders in the list win:
    // "/work/Classes/ui/Panel.cpp" becomes "Classes/ui/Panel.cpp".
    for (std::string_view folder : {"Classes/", "tests/", "Engine/"}) {
        if (const size_t at = file.rfind(folder); at != std::string_view::npos) {
            return file.substr(at);
        }
    }
    return file;
}

} // namespace

void Bindings::addMember(std::string name, Node* node, std::string place) {
    m_members.push_back({std::move(name), node, std::move(place)});
}

void Bindings::addControl(std::string name, Node* node, std::string place) {
    m_controls.push_back({std::move(name), node, std::move(place)});
}

void Bindings::connect(std::string_view name, const SceneCallback& callback) {
    for (Named& control : m_controls) {
        if (control.name == name) {
            // Several controls may share a callback name, so the loop goes on. A node that takes
            // no callback stays untaken and is reported later.
            control.taken = connectSceneCallback(control.node, callback);
        }
    }
}

void Bindings::wrongKind(std::string_view file, const char* function, int line) {
    file = sourcePath(file);
    // The view need not end in a null character, hence the explicit length.
    logAssertion("%.*s function:%s line:%d", static_cast<int>(file.size()), file.data(), function, line);
}

void Bindings::reportUnbound() const {
    for (const Named& member : m_members) {
        if (!member.taken) {
            log("%s: no one binds the member '%s'", member.place.c_str(), member.name.c_str());
        }
    }
    for (const Named& control : m_controls) {
        if (!control.taken) {
            log("%s: no one answers the callback '%s'", control.place.c_str(), control.name.c_str());
        }
    }
}

} // namespace engine
