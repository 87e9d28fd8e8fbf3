#pragma once

#include "Engine/Core/Retained.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Texture;

/// Keeps the textures made from images among the assets, by asset name, so that each image is decoded once.
///
/// A missing or broken image is logged by its name once and gives null; its users draw nothing.
class TextureCache {
public:
    static TextureCache* sharedTextureCache();

    Texture* addImage(std::string_view assetName);
    /// Puts a texture made in code under a name.
    void addTexture(std::string_view name, Texture* texture);
    Texture* textureForKey(std::string_view name) const;
    void removeTextureForKey(std::string_view name);
    void removeTexture(const Texture* texture);
    /// Drops the textures that nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();

private:
    std::map<std::string, Retained<Texture>, std::less<>> m_textures;
};

} // namespace engine
