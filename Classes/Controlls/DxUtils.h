#pragma once

#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class Node;
class Sprite;
class SpriteFrame;
} // namespace engine

/// Sprite-frame utilities the widgets share (frames by name, brightened and grey copies, numbered animations), a
/// bounded random number, random names for the town's walking figures, and a few small helpers.
class DxUtils {
public:
    /// The cached frame of that name, else the whole image file of that name; null when neither exists.
    static engine::SpriteFrame* initSpriteFrameWithName(const char* name);
    /// A brighter copy, for the pressed look of buttons without a pressed image: every byte that is not 0 gains 50.
    static engine::SpriteFrame* getlightSpriteFrame(const char* name);
    /// A grey copy, for disabled looks: grey = 0.1 red + 0.6 green + 0.3 blue, alpha unchanged.
    static engine::SpriteFrame* getgaySpriteFrame(const char* name);
    /// The cached frames "<prefix>0001.png" on, `count` of them from `start`, 1/35 s each; a missing frame is shown
    /// in a message box and left out.
    static engine::Animation* createAni(const char* prefix, int start, int count);

    /// A number between the two bounds, both included, in either order.
    static int getRandomNum(int a, int b);
    /// A surname and a given name for a figure of the town.
    static std::string randomName();
    /// Appends the pieces of `text` between commas; the piece after the last comma counts unless it is empty.
    static void setVec(std::string_view text, std::vector<std::string>& list);
    /// Replaces the file `name` in the writable folder with `text`; false when it cannot be written.
    static bool writeToReadAbleFile(const char* name, std::string_view text);

    /// Counts instances per class name, for hunting leaks; each change of a known count logs all counts.
    static void addClassCount(const char* name);
    static void removeClassCount(const char* name);
    static void prinfgClassleak();

    /// Rectangles centred on the sprites' positions with their sizes.
    static bool SpriteIntersects(engine::Node* a, engine::Node* b);
    static bool UnitIntersects(engine::Node* a, engine::Node* b);
    static void getSpriteRect(engine::Node* sprite, engine::Rect& rect);
    /// Whether the node's position, from `parent`'s space, has an x within the window.
    static bool isInScreen(engine::Node* node, engine::Node* parent);
    /// A row of `count` / 2 full stars and a half star for an odd count, `spacing` apart.
    static engine::Sprite* createStar(int count, float spacing, const char* fullImage, const char* halfImage);

    /// The processor clock, in its own ticks; `diffBySec` turns a difference into seconds.
    static std::clock_t getNowTime();
    static double diffBySec(std::clock_t since);
};
