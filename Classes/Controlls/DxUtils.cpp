/*
 * Gathers helpers for pictures, animations, random draws, names, text files, object counts and
 * overlap tests. The lightened and grey frames take the same path: pictureOf copies the picture
 * into an Image, the caller changes its bytes, and frameOf makes a new texture and frame of them,
 * so the source picture stays as it was. The object counts share one map, which addClassCount and
 * removeClassCount change and prinfgClassleak logs.
 */
#include "Controlls/DxUtils.h"

#include "Controlls/RandomNameLists.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Scene/TextureCache.h"
#include "Engine/Services/Image.h"
#include "Engine/Services/SystemMessageBox.h"

#include <algorithm>
#include <map>

using namespace engine;

namespace {

constexpr uint8_t kBrighten = 50;
constexpr uint8_t kFull = 255;
// The three weights add up to 1, so a grey value stays within a byte.
constexpr double kGreyRed = 0.1;
constexpr double kGreyGreen = 0.6;
constexpr double kGreyBlue = 0.3;
constexpr float kUnitFrameSeconds = 1.0f / 35;

/// The picture of a name as RGBA bytes: the image file when there is one, else the untrimmed cached frame.
std::optional<Image> pictureOf(const char* name) {
    if (!name) {
        return std::nullopt;
    }
    // A file that exists but cannot be decoded falls through to the frame lookup.
    if (FileUtils::sharedInstance()->assetExists(name)) {
        if (std::optional<Image> image = Image::fromAsset(name)) {
            return image;
        }
    }
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    if (!frames->hasSpriteFrame(name)) {
        logBadAsset(name, "no image and no frame of that name");
        return std::nullopt;
    }
    const SpriteFrame* frame = frames->spriteFrameByName(name);
    const Texture* texture = frame->getTexture();
    if (!texture) {
        return std::nullopt;
    }
    const Rect rect = frame->getRect();
    const Size whole = frame->getOriginalSize();
    const auto width = static_cast<uint32_t>(whole.width);
    const auto height = static_cast<uint32_t>(whole.height);
    Image image(width, height);
    // Where the trimmed picture sits in the untrimmed one; the offset runs from centre to centre, y up.
    const auto left = static_cast<int64_t>((whole.width - rect.size.width) / 2 + frame->getOffset().x);
    // With a whole of 100 by 80, a trimmed part of 60 by 40 and an offset of (5, 10), left is 20 +
    // 5 = 25 and top is 20 - 10 = 10. The y offset is subtracted because image rows run downwards.
    const auto top = static_cast<int64_t>((whole.height - rect.size.height) / 2 - frame->getOffset().y);
    const uint32_t textureWidth = texture->getPixelsWide();
    const std::vector<uint8_t>& source = texture->pixels();
    for (uint32_t y = 0; y < static_cast<uint32_t>(rect.size.height); ++y) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(rect.size.width); ++x) {
            const int64_t toX = left + x;
            const int64_t toY = top + y;
            const size_t from = (static_cast<size_t>(rect.origin.y + static_cast<float>(y)) * textureWidth +
                                 static_cast<size_t>(rect.origin.x + static_cast<float>(x))) *
                                Image::kBytesPerPixel;
            // Pixels that would land outside the new image or be read past the end of the
            // texture's bytes are skipped.
            if (toX < 0 || toY < 0 || toX >= width || toY >= height || from + 3 >= source.size()) {
                continue;
            }
            image.setPixel(static_cast<uint32_t>(toX), static_cast<uint32_t>(toY),
                           {source[from], source[from + 1], source[from + 2], source[from + 3]});
        }
    }
    return image;
}

// Takes the image over: its bytes move into the texture, so the size is read first.
SpriteFrame* frameOf(Image image) {
    const uint32_t width = image.width();
    const uint32_t height = image.height();
    Texture* texture = Texture::create(width, height, image.releasePixels());
    return SpriteFrame::createWithTexture(texture, Rect{0, 0, width, height});
}

// One map for the whole program, with the counts held as decimal text. The transparent comparison
// lets a plain C string be looked up without building a std::string.
std::map<std::string, std::string, std::less<>>& classCounts() {
    return immortal<std::map<std::string, std::string, std::less<>>>();
}

// Treats the node's position as its centre: at (50, 50) with a size of 20 by 10 the rectangle
// starts at (40, 45). Scale and rotation are not taken into account, and the result is in the
// parent's coordinates.
Rect centredRect(const Node* node) {
    const Size size = node->getContentSize();
    return {node->getPosition() - Point{size.width / 2, size.height / 2}, size};
}

} // namespace

// A cached frame wins over an image file of the same name; a file becomes a frame of its full
// size. Null when the name is null or the image cannot be loaded.
SpriteFrame* DxUtils::initSpriteFrameWithName(const char* name) {
    if (!name) {
        return nullptr;
    }
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    if (frames->hasSpriteFrame(name)) {
        return frames->spriteFrameByName(name);
    }
    Texture* texture = TextureCache::sharedTextureCache()->addImage(name);
    return texture ? SpriteFrame::createWithTexture(texture, Rect{Point{}, texture->getContentSize()}) : nullptr;
}

SpriteFrame* DxUtils::getlightSpriteFrame(const char* name) {
    std::optional<Image> image = pictureOf(name);
    if (!image) {
        return nullptr;
    }
    // 100 becomes 150, 230 is capped at 255 and 0 stays 0, so black and fully transparent areas
    // keep their values. The alpha byte is raised like the colours.
    for (uint8_t& byte : image->pixels()) {
        if (byte != 0) {
            byte = static_cast<uint8_t>(std::min<int>(byte + kBrighten, kFull));
        }
    }
    return frameOf(std::move(*image));
}

SpriteFrame* DxUtils::getgaySpriteFrame(const char* name) {
    std::optional<Image> image = pictureOf(name);
    if (!image) {
        return nullptr;
    }
    std::vector<uint8_t>& pixels = image->pixels();
    for (size_t at = 0; at + 3 < pixels.size(); at += Image::kBytesPerPixel) {
        // A pixel of (200, 100, 50) gives 20 + 60 + 15 = 95 for all three colours; its alpha is
        // kept.
        const auto grey =
            static_cast<uint8_t>(kGreyRed * pixels[at] + kGreyGreen * pixels[at + 1] + kGreyBlue * pixels[at + 2]);
        pixels[at] = pixels[at + 1] = pixels[at + 2] = grey;
    }
    return frameOf(std::move(*image));
}

// Prefix "run", start 1 and count 3 look up "run0001.png" to "run0003.png". A missing frame is
// reported in a system box and left out, so the animation can be shorter than count.
Animation* DxUtils::createAni(const char* prefix, int start, int count) {
    Animation* animation = Animation::create();
    animation->setDelayPerUnit(kUnitFrameSeconds);
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    for (int number = start; number < start + count; ++number) {
        const std::string name = format("%s%04d.png", prefix ? prefix : "", number);
        if (frames->hasSpriteFrame(name)) {
            animation->addSpriteFrame(frames->spriteFrameByName(name));
        } else {
            SystemMessageBox::show(name, "");
        }
    }
    return animation;
}

int DxUtils::getRandomNum(int a, int b) {
    if (a == b) {
        return a;
    }
    // Widened to 64 bits because the span between two ints may not fit in an int. For 5 and 2 the
    // span is 4, so a non-negative draw gives 2 to 5, both ends included.
    const int64_t low = std::min(a, b);
    const int64_t high = std::max(a, b);
    return static_cast<int>(low + nextRandom() % (high - low + 1));
}

std::string DxUtils::randomName() {
    struct Lists {
        std::vector<std::string> surnames;
        std::vector<std::string> givenNames;
        std::vector<std::string> moreGivenNames;
        Lists() {
            setVec(randomnames::kSurnames, surnames);
            setVec(randomnames::kGivenNames, givenNames);
            setVec(randomnames::kMoreGivenNames, moreGivenNames);
        }
    };
    const Lists& lists = immortal<Lists>();
    // The draws are separate statements because C++ does not fix the order in which the operands
    // of + are evaluated. The remainder keeps each index inside its list, which must not be empty.
    const int32_t first = nextRandom();
    nextRandom(); // drawn, as ever, for the list of given names that no figure uses
    const int32_t third = nextRandom();
    return lists.surnames[static_cast<size_t>(first) % lists.surnames.size()] +
           lists.moreGivenNames[static_cast<size_t>(third) % lists.moreGivenNames.size()];
}

// Appends without clearing the list. "a,,b" adds "a", an empty entry and "b", while a comma at the
// very end adds nothing more.
void DxUtils::setVec(std::string_view text, std::vector<std::string>& list) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t comma = text.find(',', at);
        if (comma == std::string_view::npos) {
            list.emplace_back(text.substr(at));
            return;
        }
        list.emplace_back(text.substr(at, comma - at));
        at = comma + 1;
    }
}

bool DxUtils::writeToReadAbleFile(const char* name, std::string_view text) {
    const std::string path = name ? FileUtils::sharedInstance()->writablePath(name) : std::string();
    if (path.empty()) {
        log("writeToReadAbleFile: no place for '%s'", name ? name : "");
        return false;
    }
    return writeFile(path, text);
}

// The first object of a name stores "1" without logging; later ones raise the count and log the
// whole table.
void DxUtils::addClassCount(const char* name) {
    auto& counts = classCounts();
    const auto found = counts.find(name);
    if (found == counts.end()) {
        counts.emplace(name, "1");
        return;
    }
    found->second = std::to_string(std::stoi(found->second) + 1);
    prinfgClassleak();
}

void DxUtils::removeClassCount(const char* name) {
    auto& counts = classCounts();
    const auto found = counts.find(name);
    if (found == counts.end()) {
        logAssertion("不可能没有");
        return;
    }
    // The entry stays in the map at "0", so the log goes on listing a name whose objects are all
    // gone.
    found->second = std::to_string(std::stoi(found->second) - 1);
    prinfgClassleak();
}

void DxUtils::prinfgClassleak() {
    for (const auto& [name, count] : classCounts()) {
        log("%s---%s", name.c_str(), count.c_str());
    }
}

// Both rectangles are in parent coordinates, so the nodes should share a parent for the answer to
// mean anything. A null node intersects nothing.
bool DxUtils::SpriteIntersects(Node* a, Node* b) {
    return a && b && centredRect(a).intersects(centredRect(b));
}

bool DxUtils::UnitIntersects(Node* a, Node* b) {
    return SpriteIntersects(a, b);
}

// A null sprite leaves the caller's rectangle unchanged.
void DxUtils::getSpriteRect(Node* sprite, Rect& rect) {
    if (sprite) {
        rect = centredRect(sprite);
    }
}

bool DxUtils::isInScreen(Node* node, Node* parent) {
    if (!node || !parent) {
        return false;
    }
    // The position is local to the parent, so the parent does the conversion. Just the horizontal
    // place of that point counts, not the node's width or height.
    const float x = parent->convertToWorldSpace(node->getPosition()).x;
    return x >= 0 && x <= Director::sharedDirector()->getWinSize().width;
}

Sprite* DxUtils::createStar(int count, float spacing, const char* fullImage, const char* halfImage) {
    Sprite* row = Sprite::create("onePoint.png");
    // Two points make a full star: 5 gives two full stars and a half one, 4 gives two full ones,
    // and 0 an empty row.
    const int full = std::max(count, 0) / 2;
    for (int k = 0; k <= full; ++k) {
        const bool half = k == full;
        if (half && count % 2 == 0) {
            break;
        }
        Sprite* star = Sprite::create(half ? halfImage : fullImage);
        star->setPosition(static_cast<float>(k) * (star->getContentSize().width + spacing), 0);
        row->addChild(star);
    }
    return row;
}

// std::clock measures processor time from an unspecified start, so a single value means little;
// pass it to diffBySec for the seconds used since.
std::clock_t DxUtils::getNowTime() {
    return std::clock();
}

double DxUtils::diffBySec(std::clock_t since) {
    return static_cast<double>(std::clock() - since) / CLOCKS_PER_SEC;
}
