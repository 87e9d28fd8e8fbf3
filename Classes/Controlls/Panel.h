#pragma once

#include "Controlls/TouchLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/SceneFiles/Bindings.h"
#include "PnlDefine.h"

#include <string_view>

/// What every panel, cell or window read from a scene file shares, written once: the factory, the loader, the binding
/// of its named members and callbacks, building itself once the file is read, and observers that end with it.
///
/// A panel says only what is its own:
///
///     class PnlNpcShop : public Panel<PnlNpcShop, GrayLayer> { ... };
///     using PnlNpcShopLoader = PanelLoader<PnlNpcShop>;
///
///     PnlNpcShop::PnlNpcShop() { observe(note::BUY_NPC_ITEM_NOTE, &PnlNpcShop::buyNpcItemSucc); }
///     void PnlNpcShop::bind(engine::Bindings& scene) { scene.member("sprbg", m_frame); ... }
///     TouchLayer* PnlNpcShop::loadLayer() { setPrority(-20); ...; return this; }
///
///     if (PnlNpcShop* shop = PnlNpcShop::load("Shop/NpcShop.ccbi", this)) { addChild(shop); }
///
/// `Base` is a layer base for screens, or any node for a list cell.
template <class Derived, class Base = TouchLayer>
class Panel : public Base, public engine::SceneOwner {
public:
    /// Allocates, runs `init` and hands the panel to the auto-release pool; null when `init` fails.
    static Derived* create() { return engine::create<Derived>(); }

    /// Reads the panel's scene file, whose root names this class; null when it cannot be read.
    static Derived* load(const char* path, engine::Object* owner = nullptr) {
        const std::string name = PnlDefine::classNameOf(typeid(Derived));
        engine::Node* root =
            PnlDefine::createPnlNode(name.c_str(), engine::NodeLoaderOf<Derived>::loader(), path, owner);
        auto* panel = dynamic_cast<Derived*>(root);
        if (root && !panel) {
            engine::logBadAsset(path, "its root is not a " + name);
        }
        return panel;
    }

    ~Panel() override { engine::NotificationCenter::sharedInstance()->removeAllObservers(this); }

    /// The file has been read: a screen builds the rest of itself in `loadLayer`; a cell on a plain node overrides
    /// this instead.
    void onSceneLoaded() override {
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
};

/// The loader of a panel class, for `PnlDefine::createPnlNode`.
template <class Derived>
using PanelLoader = engine::NodeLoaderOf<Derived>;
