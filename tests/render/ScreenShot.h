#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Image.h"
#include "tests/engine/Stage.h"
#include "tests/render/GlContext.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

/// The running scene drawn through the real renderer as a phone shows it, in one hidden window that every picture of
/// a test program shares (textures belong to it, so it is as large as the largest screen); each picture is also kept
/// under the build's shots/ folder for a person to look at.
namespace screen_shot {

struct Gpu {
    GlContext context{1136, 768};
    engine::Renderer renderer;
    bool ready = context && renderer.init();
};

inline Gpu& gpu() {
    // Kept to the end of the program: its textures outlive every test.
    static Gpu* shared = new Gpu;
    return *shared;
}

/// Whether this machine gives a GL ES 2 context.
inline bool ready() {
    return gpu().ready;
}

/// Plays a frame, draws the scene at the visible size over `clear`, keeps it as shots/NAME.png and returns it, its
/// top row first.
inline engine::Image take(const std::string& name, engine::Rgba clear) {
    Stage::frames(1);
    engine::Director* director = engine::Director::sharedDirector();
    const engine::Size visible = director->getWinSize();
    const int width = static_cast<int>(visible.width);
    const int height = static_cast<int>(visible.height);
    gpu().renderer.setViewport(visible, visible);
    gpu().renderer.render(director->frameDrawList(), clear);
    engine::Image shot(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    shot.pixels() = gpu().renderer.readPixels(0, 0, width, height);
    const std::filesystem::path folder = std::filesystem::path(folders::build()) / "shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(shot.savePng((folder / (name + ".png")).string()));
    return shot;
}

} // namespace screen_shot
