#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Image.h"
#include "tests/controlls/Touches.h"
#include "tests/render/GlContext.h"

#include <filesystem>
#include <string>

/// A stage drawn through the real renderer at the design size; each picture is also saved beside the build, under
/// shots/, for a person to look at.
class Looks : public OnStage {
protected:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 640;

    void SetUp() override {
        if (!gpu().context) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        ASSERT_TRUE(gpu().renderer.init());
        gpu().renderer.setViewport({kWidth, kHeight}, {kWidth, kHeight});
        OnStage::SetUp();
    }

    /// Draws the running scene and keeps the picture under the name.
    void shoot(const std::string& name) {
        frames(1);
        gpu().renderer.render(engine::Director::sharedDirector()->frameDrawList(), {40, 48, 58, 255});
        const std::vector<uint8_t> pixels = gpu().renderer.readPixels(0, 0, kWidth, kHeight);
        m_shot = engine::Image(kWidth, kHeight);
        m_shot.pixels() = pixels;
        const std::filesystem::path folder = std::filesystem::path(folders::build()) / "shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(m_shot.savePng((folder / (m_area + "-" + name + ".png")).string()));
    }
    /// The colour of the last picture at a point of the design space, y up.
    engine::Rgba at(engine::Point point) const {
        return m_shot.pixelAt(static_cast<uint32_t>(point.x), static_cast<uint32_t>(kHeight - 1 - point.y));
    }
    static bool isGrey(engine::Rgba colour) {
        return std::abs(colour.r - colour.g) <= 2 && std::abs(colour.g - colour.b) <= 2;
    }

    /// The first word of the pictures' names.
    std::string m_area = "controlls";

private:
    /// One context and renderer for every picture of the run: textures remember the context they went to.
    struct Gpu {
        GlContext context{kWidth, kHeight};
        engine::Renderer renderer;
    };
    static Gpu& gpu() {
        static Gpu* shared = new Gpu;
        return *shared;
    }

    engine::Image m_shot;
};
