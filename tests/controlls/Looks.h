#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Image.h"
#include "tests/controlls/Touches.h"
#include "tests/render/GlContext.h"

#include <filesystem>
#include <string>

/// A stage drawn through the real renderer at the design size, or laid out for a phone's screen as the game lays it
/// out; each picture is also saved beside the build, under shots/, for a person to look at.
class Looks : public OnStage {
protected:
    static constexpr engine::Size kDesign{960, 640};
    static constexpr float kDesignAspect = 1.5f;

    void SetUp() override {
        if (!gpu().context) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        ASSERT_TRUE(gpu().renderer.init());
        // Wider screens keep the design's height and taller ones its width, as the game's start-up chooses.
        const engine::Size frame = screen();
        engine::Director* director = engine::Director::sharedDirector();
        director->setFrameSize(frame);
        director->setDesignResolutionSize(kDesign, frame.width / frame.height > kDesignAspect
                                                       ? engine::ResolutionPolicy::FixedHeight
                                                       : engine::ResolutionPolicy::FixedWidth);
        m_visible = director->getWinSize();
        gpu().renderer.setViewport(m_visible, m_visible);
        OnStage::SetUp();
    }
    void TearDown() override {
        OnStage::TearDown();
        engine::Director* director = engine::Director::sharedDirector();
        director->setFrameSize(kDesign);
        director->setDesignResolutionSize(kDesign, engine::ResolutionPolicy::FixedHeight);
        Global::initGlobalParams(kDesign.width, kDesign.height);
    }
    /// The phone's screen in pixels; the design size unless a test asks for another.
    virtual engine::Size screen() const { return kDesign; }
    /// The middle of the screen in design points.
    engine::Point middle() const { return {m_visible.width / 2, m_visible.height / 2}; }

    /// Draws the running scene and keeps the picture under the name.
    void shoot(const std::string& name) {
        frames(1);
        gpu().renderer.render(engine::Director::sharedDirector()->frameDrawList(), {40, 48, 58, 255});
        const int width = static_cast<int>(m_visible.width);
        const int height = static_cast<int>(m_visible.height);
        const std::vector<uint8_t> pixels = gpu().renderer.readPixels(0, 0, width, height);
        m_shot = engine::Image(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
        m_shot.pixels() = pixels;
        const std::filesystem::path folder = std::filesystem::path(folders::build()) / "shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(m_shot.savePng((folder / (m_area + "-" + name + ".png")).string()));
    }
    /// The colour of the last picture at a point of the design space, y up.
    engine::Rgba at(engine::Point point) const {
        return m_shot.pixelAt(static_cast<uint32_t>(point.x), m_shot.height() - 1 - static_cast<uint32_t>(point.y));
    }
    static bool isGrey(engine::Rgba colour) {
        return std::abs(colour.r - colour.g) <= 2 && std::abs(colour.g - colour.b) <= 2;
    }

    /// The first word of the pictures' names.
    std::string m_area = "controlls";

private:
    /// One context and renderer for every picture of the run, as large as the largest screen in design points:
    /// textures remember the context they went to.
    static constexpr int kLargestWidth = 1136;
    static constexpr int kLargestHeight = 720;
    struct Gpu {
        GlContext context{kLargestWidth, kLargestHeight};
        engine::Renderer renderer;
    };
    static Gpu& gpu() {
        static Gpu* shared = new Gpu;
        return *shared;
    }

    engine::Image m_shot;
    engine::Size m_visible = kDesign;
};

/// A screen's size as the pictures name it: "1136x640".
inline std::string sizeName(engine::Size screen) {
    return std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height));
}

/// The shapes of the phones the game is laid out for: 3:2, 16:9 and 4:3.
inline auto phoneScreens() {
    return testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768});
}

/// Names each case of a screen-shaped test by its screen.
inline std::string screenCaseName(const testing::TestParamInfo<engine::Size>& info) {
    return sizeName(info.param);
}

/// The looks of a fixture on each phone's screen; its pictures carry the screen's size in their names.
template <class Base>
class OnEachScreen : public Base, public testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        Base::SetUp();
        this->m_area = "controlls-" + sizeName(this->GetParam());
    }
    engine::Size screen() const override { return this->GetParam(); }
};
