#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Node.h"
#include "Engine/Services/Image.h"

#include <optional>

namespace engine {

class Sprite;
class Texture;

/// A picture drawn from nodes, at run time: what is visited between `begin` and `end` is drawn into its texture by
/// the renderer, which also brings the pixels back. It shows the picture as its sprite.
class RenderTexture : public Node {
public:
    static RenderTexture* create(uint32_t width, uint32_t height) {
        return engine::create<RenderTexture>(width, height);
    }
    bool init(uint32_t width, uint32_t height);
    ~RenderTexture() override;

    void begin() { beginWithClear({0, 0, 0, 0}); }
    void beginWithClear(Rgba clear);
    /// Adds a node and its children to the picture, placed by its own position in the picture's pixels.
    void addNode(Node* node);
    /// Draws what was added; false when there is no renderer to draw with, and the texture keeps its pixels.
    bool end();

    Sprite* getSprite() const;
    Texture* getTexture() const;
    /// A copy of the picture: premultiplied RGBA, rows from the top.
    Image newImage() const;

private:
    Retained<Sprite> m_sprite;
    DrawList m_list;
    Rgba m_clear{0, 0, 0, 0};
    bool m_recording = false;
};

} // namespace engine
