/*
 * Lays out one line of text as a row of labels, one for each non-empty part between separators.
 * init splits the text, asks partColour for each part's colour and places the labels from left to
 * right, then takes the row's size as its own.
 */
#include "Controlls/ColorLabelTTF.h"

#include "Engine/Scene/LabelTTF.h"
#include "Util/TextFunctions.h"

#include <cmath>

namespace {

// Every part is set in the toolkit's font, whatever the caller names.
constexpr const char* kPartFont = "Arial-BoldMT";

} // namespace

ColorLabelTTF* ColorLabelTTF::create(const std::string& text, const std::string& separator, engine::Color defaultColour,
                                     const std::vector<engine::Color>& colours, const char* /*font*/, float size) {
    return engine::create<ColorLabelTTF>(text, separator, defaultColour, colours, size);
}

ColorLabelTTF* ColorLabelTTF::create(const std::string& text, engine::Color defaultColour,
                                     const std::vector<engine::Color>& colours, const char* font, float size) {
    return create(text, kSeparator, defaultColour, colours, font, size);
}

// Index 1 gives (1 + 1) / 2 - 1 = 0, the first listed colour, and index 3 gives 1, the second. An
// odd part past the end of the list falls back to the default colour.
engine::Color ColorLabelTTF::partColour(size_t index, engine::Color defaultColour,
                                        const std::vector<engine::Color>& colours) {
    if (index % 2 == 1) {
        const size_t colour = (index + 1) / 2 - 1;
        if (colour < colours.size()) {
            return colours[colour];
        }
    }
    return defaultColour;
}

bool ColorLabelTTF::init(const std::string& text, const std::string& separator, engine::Color defaultColour,
                         const std::vector<engine::Color>& colours, float size) {
    std::vector<std::string> parts;
    split(text, separator.c_str(), parts);
    float x = 0;
    float height = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        // An empty part gets no label but still uses up its index, so the colours of the parts
        // after it do not shift.
        if (parts[i].empty()) {
            continue;
        }
        engine::LabelTTF* label = engine::LabelTTF::create(parts[i], kPartFont, size, {}, engine::TextAlignment::Left);
        label->setColor(partColour(i, defaultColour, colours));
        label->setAnchorPoint({0, 0});
        label->setPosition(x, 0);
        addChild(label, 0, static_cast<int32_t>(i));
        // Rounded down so that the next label starts on a whole unit: a first part 30.6 wide puts
        // the second at 30.
        x = std::floor(x + label->getContentSize().width);
        height = label->getContentSize().height;
    }
    setContentSize({x, height});
    return true;
}
