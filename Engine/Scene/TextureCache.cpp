/*
 * Textures are looked up by name before any decoding, so addImage hands back the same texture
 * until its entry is replaced or removed. The map holds a reference of its own, so a texture
 * outlives its entry while something else retains it.
 */
#include "Engine/Scene/TextureCache.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Render/Texture.h"
#include "Engine/Services/Image.h"

#include <iterator>

namespace engine {

TextureCache* TextureCache::sharedTextureCache() {
    return &immortal<TextureCache>();
}

Texture* TextureCache::addImage(std::string_view assetName) {
    if (Texture* known = textureForKey(assetName)) {
        return known;
    }
    // The decoder logs the name of an image it cannot read.
    std::optional<Image> image = Image::fromAsset(assetName);
    // Nothing is stored for a failed image, so a later call tries to decode it again.
    if (!image || image->empty()) {
        return nullptr;
    }
    const uint32_t width = image->width();
    const uint32_t height = image->height();
    Texture* texture = Texture::create(width, height, image->releasePixels(), std::string(assetName));
    m_textures.insert_or_assign(std::string(assetName), texture);
    return texture;
}

void TextureCache::addTexture(std::string_view name, Texture* texture) {
    if (texture) {
        m_textures.insert_or_assign(std::string(name), texture);
    }
}

Texture* TextureCache::textureForKey(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(std::string_view name) {
    if (const auto found = m_textures.find(name); found != m_textures.end()) {
        m_textures.erase(found);
    }
}

void TextureCache::removeTexture(const Texture* texture) {
    // One texture can stand under several names; all of those entries go.
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnusedTextures() {
    // A count of one is the cache's own reference. A SpriteFrame retains its texture, so unused
    // frames have to be purged first for their textures to go too.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

} // namespace engine
