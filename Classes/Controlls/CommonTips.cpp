/*
 * Stacks the reward lines upwards from the bottom of the tip, lowest item id first, and puts the
 * text on the row above them.
 */
#include "Controlls/CommonTips.h"

#include "Controlls/TipColours.h"

namespace {

constexpr float kWidth = 220;
constexpr float kBase = 20;
constexpr float kTextX = 20;
constexpr int kRowsAboveContent = 3;

} // namespace

void CommonTips::setContent(const char* /*title*/, const char* text, const std::map<int, std::string>& lines) {
    const auto rowY = [](size_t r) { return kBase + kRow * static_cast<float>(r); };
    size_t row = 0;
    for (const auto& [itemId, line] : lines) {
        addText(line, rewardColour(itemId), {kTextX, rowY(row++)});
    }
    addText(text ? text : "", kYellow, {kTextX, rowY(row)});
    // Two lines fill rows 0 and 1, the text takes row 2, and the height reaches to row 5.
    setContentSize({kWidth, rowY(lines.size() + kRowsAboveContent)});
}
