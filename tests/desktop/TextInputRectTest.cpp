#include "Desktop/Host.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* screen;
    float scale;
    float frameHeight;
    engine::Point density;
    engine::Rect window;
};

// A field at (100, 50), 200 x 40 design points: its top edge is 90 points up from the bottom.
TEST(TextInputRect, TheWindowIsToldTheFocusedFieldsRectangleFromItsTopLeftInItsOwnCoordinates) {
    const engine::Rect field{{100, 50}, {200, 40}};
    for (const Case& size : {
             Case{"960x640", 1, 640, {1, 1}, {{100, 550}, {200, 40}}},
             Case{"1136x640", 1, 640, {1, 1}, {{100, 550}, {200, 40}}},
             // 4:3 keeps the design width: 1024 pixels for 960 points.
             Case{"1024x768", 1024.0f / 960, 768, {1, 1}, {{106.666664f, 672}, {213.33333f, 42.666664f}}},
             // A dense display has two drawable pixels to each window coordinate.
             Case{"1920x1280 in a 960x640 window", 2, 1280, {2, 2}, {{100, 550}, {200, 40}}},
         }) {
        const engine::Rect window = desktop::windowRectOf(field, size.scale, size.frameHeight, size.density);
        EXPECT_FLOAT_EQ(window.origin.x, size.window.origin.x) << size.screen;
        EXPECT_FLOAT_EQ(window.origin.y, size.window.origin.y) << size.screen;
        EXPECT_FLOAT_EQ(window.size.width, size.window.size.width) << size.screen;
        EXPECT_FLOAT_EQ(window.size.height, size.window.size.height) << size.screen;
    }
}

} // namespace
