#pragma once

#include "Controlls/TouchLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/SceneFiles/Bindings.h"
#include "PnlDefine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Whether a scene file must name a member for its screen to open.
enum class Need { kRequired, kOptional };

class PartOwner;

/// One named member of a scene file, as a panel declares it; the panel base binds it and checks that it came.
class PartSlot {
public:
    PartSlot(PartOwner* owner, Need need);
    virtual ~PartSlot() = default;
    PartSlot(const PartSlot&) = delete;
    PartSlot& operator=(const PartSlot&) = delete;

    virtual void take(engine::Bindings& scene) = 0;
    /// The first name that the file should have given and did not; empty when none is missing.
    virtual std::string missing() const = 0;

protected:
    Need m_need;
};

/// What holds the parts: the panel base, or any scene owner that wants members named once.
class PartOwner {
public:
    PartOwner() = default;
    PartOwner(const PartOwner&) = delete;
    PartOwner& operator=(const PartOwner&) = delete;

protected:
    ~PartOwner() = default;
    void bindParts(engine::Bindings& scene);
    /// The first required member that the file lacked; empty when it had them all.
    std::string missingPart() const;

private:
    friend class PartSlot;
    std::vector<PartSlot*> m_parts;
};

/// A member of the panel's scene file, named once where it is declared: `Part<engine::Button> m_close{this,
/// "BtnClose"};`
template <class T>
class Part : public PartSlot {
public:
    Part(PartOwner* owner, const char* name, Need need = Need::kRequired) : PartSlot(owner, need), m_name(name) {}

    T* get() const { return m_node.get(); }
    T* operator->() const { return m_node.get(); }
    operator T*() const { return m_node.get(); }
    const char* name() const { return m_name; }

    void take(engine::Bindings& scene) override { scene.member(m_name, m_node); }
    std::string missing() const override { return m_need == Need::kRequired && !m_node ? m_name : ""; }

private:
    const char* m_name;
    engine::Retained<T> m_node;
};

/// Members of one kind that a screen treats alike, in the file's order of names:
/// `PartList<engine::Button, 5> m_towns{this, {"BtnTaoHua", ...}};`
template <class T, size_t N>
class PartList : public PartSlot {
public:
    PartList(PartOwner* owner, std::initializer_list<const char*> names, Need need = Need::kRequired)
        : PartSlot(owner, need) {
        size_t i = 0;
        for (const char* name : names) {
            if (i < N) {
                m_names[i++] = name;
            }
        }
    }

    static constexpr size_t size() { return N; }
    /// The node at `index`, or null past the end.
    T* operator[](size_t index) const { return index < N ? m_nodes[index].get() : nullptr; }
    auto begin() const { return m_nodes.begin(); }
    auto end() const { return m_nodes.end(); }

    void take(engine::Bindings& scene) override {
        for (size_t i = 0; i < N; ++i) {
            if (m_names[i]) {
                scene.member(m_names[i], m_nodes[i]);
            }
        }
    }
    std::string missing() const override {
        for (size_t i = 0; i < N; ++i) {
            if (m_need == Need::kRequired && !m_nodes[i]) {
                return m_names[i] ? m_names[i] : "#" + std::to_string(i);
            }
        }
        return "";
    }

private:
    std::array<const char*, N> m_names{};
    std::array<engine::Retained<T>, N> m_nodes;
};

/// One row of a panel's callback table: the name that its scene file gives a control, and the handler, which takes
/// the sender, the sender and the event, or nothing.
template <class Derived>
struct Tap {
    constexpr Tap(const char* callback, void (Derived::*handler)(engine::Node*))
        : name(callback), withSender(handler) {}
    constexpr Tap(const char* callback, void (Derived::*handler)(engine::Node*, uint32_t))
        : name(callback), withEvent(handler) {}
    constexpr Tap(const char* callback, void (Derived::*handler)()) : name(callback), bare(handler) {}

    void connect(engine::Bindings& scene) const {
        if (withSender) {
            scene.callback(name, withSender);
        } else if (withEvent) {
            scene.callback(name, withEvent);
        } else if (bare) {
            scene.callback(name, bare);
        }
    }

    const char* name;
    void (Derived::*withSender)(engine::Node*) = nullptr;
    void (Derived::*withEvent)(engine::Node*, uint32_t) = nullptr;
    void (Derived::*bare)() = nullptr;
};

/// What every panel, cell or window read from a scene file shares, written once: the factory, the loader, the binding
/// of its named members and callbacks, the check that the file has them, building itself once the file is read, and
/// observers that end with it.
///
/// A panel says only what is its own:
///
///     class PnlMap : public Panel<PnlMap, TouchLayer> {
///     public:
///         static constexpr const char* kFile = "Map/Map.ccbi";
///         static constexpr Tap<PnlMap> kTaps[] = {{"onReturn", &PnlMap::onReturn}, ...};
///         ...
///     private:
///         TouchLayer* loadLayer() override;
///         PartList<engine::Button, 5> m_towns{this, {"BtnTaoHua", ...}};
///         Part<engine::Button> m_return{this, "BtnReturn"};
///     };
///
///     if (PnlMap* map = PnlMap::open(&hub)) { ... }
///
/// A required member that the file lacks is logged in one line naming the file and the member, `loadLayer` is not
/// run, and the panel does not open. `Base` is a layer base for screens, or any node for a list cell.
template <class Derived, class Base = TouchLayer>
class Panel : public Base, public engine::SceneOwner, public PartOwner {
public:
    /// Allocates, runs `init` and hands the panel to the auto-release pool; null when `init` fails.
    static Derived* create() { return engine::create<Derived>(); }

    /// Reads the panel's scene file, whose root names this class; null when it cannot be read or lacks a member.
    static Derived* load(const char* path, engine::Object* owner = nullptr) {
        const std::string name = PnlDefine::classNameOf(typeid(Derived));
        engine::Node* root =
            PnlDefine::createPnlNode(name.c_str(), engine::NodeLoaderOf<Derived>::loader(), path, owner);
        auto* panel = dynamic_cast<Derived*>(root);
        if (root && !panel) {
            engine::logBadAsset(path, "its root is not a " + name);
        }
        if (panel && !panel->m_lacking.empty()) {
            engine::logBadAsset(path, "it lacks the member '" + panel->m_lacking + "' of " + name);
            return nullptr;
        }
        return panel;
    }

    /// Reads the file that the class names as `kFile`. Only a class that names one may call it; the body is made
    /// only for a call, since clang checks a constraint on the class before the class is complete.
    static Derived* open(engine::Object* owner = nullptr) { return load(Derived::kFile, owner); }

    ~Panel() override { engine::NotificationCenter::sharedInstance()->removeAllObservers(this); }

    /// Binds the declared parts and the callback table `kTaps`, when the class has one.
    void bind(engine::Bindings& scene) override {
        bindParts(scene);
        if constexpr (requires { Derived::kTaps; }) {
            for (const Tap<Derived>& tap : Derived::kTaps) {
                tap.connect(scene);
            }
        }
    }

    /// The file has been read: a screen builds the rest of itself in `loadLayer`; a cell on a plain node overrides
    /// this instead and calls it first.
    void onSceneLoaded() override {
        m_lacking = missingPart();
        if (!m_lacking.empty()) {
            return;
        }
        if constexpr (requires(Base & base) { base.loadLayer(); }) {
            static_cast<Base*>(this)->loadLayer();
        }
    }

protected:
    /// Hears a notification for as long as the panel lives; the handler takes the payload or nothing.
    template <class Handler>
    void observe(std::string_view name, Handler handler) {
        engine::NotificationCenter::sharedInstance()->addObserver(name, {static_cast<Derived*>(this), handler});
    }
    /// Whether the file had every required member.
    bool complete() const { return m_lacking.empty(); }

private:
    std::string m_lacking;
};

/// The loader of a panel class, for `PnlDefine::createPnlNode`.
template <class Derived>
using PanelLoader = engine::NodeLoaderOf<Derived>;
