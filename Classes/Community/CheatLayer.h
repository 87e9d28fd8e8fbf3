#pragma once

#include "Engine/Scene/Layer.h"

#include <cstdint>

namespace engine {
class Menu;
}

/// The developer's panel: asks the game server's debug command for currencies, experience, items, materials and
/// equipment, and applies what was granted. No button of the town opens it.
class CheatLayer : public engine::Layer {
public:
    static CheatLayer* create() { return engine::create<CheatLayer>(); }
    CheatLayer();
    ~CheatLayer() override;
    bool init();

    /// What an entry's tag asks for: an id or reward type, and a signed count.
    struct Request {
        uint32_t id = 0;
        int count = 0;
        bool operator==(const Request&) const = default;
    };
    static Request decode(int tag);

    int cheatItem(uint32_t id, int count);
    void onItemSelect(engine::Node* item);
    void cheatItemSucc(engine::Object* note);
    void onClose(engine::Object* sender);

    engine::Menu* getMenu() const { return m_menu; }
    Request pending() const { return m_pending; }

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;

private:
    void addEntry(const char* text, int tag, float x, float y, float fontSize, bool item);

    engine::Menu* m_menu = nullptr;
    Request m_pending;
};
