#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Node.h"
#include "Engine/Services/Image.h"
#include "tests/render/GlContext.h"
#include "tests/support/Folders.h"

#include <filesystem>
#include <string>

/// Draws nodes through the real renderer into a hidden window and reads them back as a picture, which is also
/// kept under the build's "pictures" folder for a person to look at.
class Snapshot {
public:
    Snapshot(int width, int height) : m_width(width), m_height(height), m_context(width, height) {
        m_ready = m_context && m_renderer.init();
        if (m_ready) {
            const engine::Size size{static_cast<float>(width), static_cast<float>(height)};
            m_renderer.setViewport(size, size);
        }
    }

    explicit operator bool() const { return m_ready; }

    /// The picture of the node, with its top-left pixel first.
    engine::Image take(engine::Node* node, const std::string& name, engine::Rgba clear = {0, 0, 0, 255}) {
        engine::DrawList list;
        node->visit(list, engine::Transform{}, false);
        m_renderer.render(list, clear);
        engine::Image picture(static_cast<uint32_t>(m_width), static_cast<uint32_t>(m_height));
        // The renderer hands the rows back top first, as pictures keep them.
        picture.pixels() = m_renderer.readPixels(0, 0, m_width, m_height);
        const std::string folder = folders::build() + "/pictures";
        std::filesystem::create_directories(folder);
        picture.savePng(folder + "/" + name + ".png");
        return picture;
    }

    /// The pixel at (x, y) counted from the lower left, as the scene counts.
    engine::Rgba at(const engine::Image& picture, int x, int y) const {
        return picture.pixelAt(static_cast<uint32_t>(x), static_cast<uint32_t>(m_height - 1 - y));
    }

private:
    int m_width;
    int m_height;
    GlContext m_context;
    engine::Renderer m_renderer;
    bool m_ready = false;
};
