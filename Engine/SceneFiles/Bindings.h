#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Retained.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Node;

/// What a tappable node that a scene file names offers: the callback it calls and its touch priority.
class SceneControl {
public:
    virtual ~SceneControl() = default;
    virtual void setSceneCallback(const Callback<Node*>& callback) = 0;
    virtual void setSceneTouchPriority(int32_t priority) = 0;
};

/// A scene file's callback in the two forms that controls call: with the sender, and with the sender and the event.
struct SceneCallback {
    Callback<Node*> plain;
    Callback<Node*, uint32_t> control;
};

/// Whether a node can call a scene file's callback.
bool takesSceneCallback(Node* control);
/// Connects a scene file's callback to a node; false when the node takes no callback.
bool connectSceneCallback(Node* control, const SceneCallback& callback);

class Bindings;

/// The root or the owner of a scene file: it takes the file's named members and callbacks, and hears when the file
/// has been read.
class SceneOwner {
public:
    virtual ~SceneOwner() = default;
    /// Asks for the members and callbacks it knows; names it does not ask for stay unbound.
    virtual void bind([[maybe_unused]] Bindings& scene) {}
    /// The file has been read and bound. The root has no parent yet, and may load further files.
    virtual void onSceneLoaded() {}
};

/// The named nodes of one scene file that go to one target, handed to its `bind`.
class Bindings {
public:
    struct Named {
        std::string name;
        Node* node = nullptr;
        /// "file: line N", for the log.
        std::string place;
        bool taken = false;
    };

    explicit Bindings(Object* target) : m_target(target) {}

    /// Stores the node named `name`, cast to `T`. A node of another kind stores null and logs the line of the call.
    /// A name that the file gives twice ends with the later node.
    template <class T>
    void member(std::string_view name, Retained<T>& field, const char* file = __builtin_FILE(),
                const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
        for (Named& named : m_members) {
            if (named.name == name) {
                named.taken = true;
                T* cast = dynamic_cast<T*>(named.node);
                if (!cast) {
                    wrongKind(file, function, line);
                }
                field = cast;
            }
        }
    }

    /// Makes every control whose callback is `name` call `handler` on the target: `&Panel::onClose`. The handler
    /// takes the sender, the sender and the event, or nothing.
    template <class Handler>
    void callback(std::string_view name, Handler handler) {
        using Target = typename MemberOf<Handler>::Class;
        auto* target = dynamic_cast<Target*>(m_target);
        if (!target) {
            return;
        }
        const auto call = [target, handler](Node* sender, uint32_t event) {
            if constexpr (std::is_invocable_v<Handler, Target&, Node*, uint32_t>) {
                (target->*handler)(sender, event);
            } else if constexpr (std::is_invocable_v<Handler, Target&, Node*>) {
                (target->*handler)(sender);
            } else {
                (target->*handler)();
            }
        };
        connect(name, {Callback<Node*>(target, [call](Node* sender) { call(sender, 0); }),
                       Callback<Node*, uint32_t>(target, call)});
    }

    void addMember(std::string name, Node* node, std::string place);
    void addControl(std::string name, Node* node, std::string place);
    Object* target() const { return m_target; }
    /// Logs the names that no one asked for.
    void reportUnbound() const;

private:
    template <class>
    struct MemberOf;
    template <class Class_, class Function>
    struct MemberOf<Function Class_::*> {
        using Class = Class_;
    };

    void connect(std::string_view name, const SceneCallback& callback);
    static void wrongKind(std::string_view file, const char* function, int line);

    Object* m_target;
    std::vector<Named> m_members;
    std::vector<Named> m_controls;
};

} // namespace engine
