#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Retained.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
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

/// Whether a node can call a scene file's callback.
bool takesSceneCallback(Node* control);
/// Connects a scene file's callback to a node; false when the node takes no callback.
bool connectSceneCallback(Node* control, const Callback<Node*>& callback);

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
    void member(std::string_view name, Retained<T>& field, std::source_location where = std::source_location::current()) {
        for (Named& named : m_members) {
            if (named.name == name) {
                named.taken = true;
                T* cast = dynamic_cast<T*>(named.node);
                if (!cast) {
                    wrongKind(where);
                }
                field = cast;
            }
        }
    }

    /// Makes every control whose callback is `name` call `handler` on the target: `&Panel::onClose`.
    template <class Handler>
    void callback(std::string_view name, Handler handler) {
        using Target = typename MemberOf<Handler>::Class;
        if (auto* target = dynamic_cast<Target*>(m_target)) {
            connect(name, Callback<Node*>(target, handler));
        }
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

    void connect(std::string_view name, const Callback<Node*>& callback);
    static void wrongKind(const std::source_location& where);

    Object* m_target;
    std::vector<Named> m_members;
    std::vector<Named> m_controls;
};

} // namespace engine
