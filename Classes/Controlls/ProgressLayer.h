#pragma once

#include "Controlls/TouchLayer.h"
#include "Engine/Core/Callback.h"

#include <string>
#include <vector>

namespace engine {
class ProgressTimer;
}

/// The preloading screen: loads sprite sheets into the frame cache one a frame while its bar fills, holds full for a
/// second, then calls its owner back and goes.
class ProgressLayer : public TouchLayer {
public:
    static constexpr int32_t kBarTag = 1000;
    /// How long the full bar stays before the owner is called.
    static constexpr float kHoldSeconds = 1;
    /// All steps of the bar together take this long.
    static constexpr float kFillSeconds = 0.1f;

    using Done = engine::Callback<engine::Node*>;

    /// The owner adds the layer and centres it on the window.
    static ProgressLayer* create(const char* background, const std::vector<std::string>& sheets, bool flag,
                                 const Done& done);
    bool initWithConf(const char* background, const std::vector<std::string>& sheets, const Done& done);

    void load(float dt);
    void runProgressOver(engine::Node* sender);
    void destroySelf(engine::Node* sender);

    int getLoaded() const { return m_loaded; }
    int getCount() const { return m_count; }
    engine::ProgressTimer* getBar() const { return m_bar; }

private:
    Done m_done;
    std::vector<std::string> m_sheets;
    int m_count = 0;
    int m_loaded = 0;
    engine::ProgressTimer* m_bar = nullptr;
};
