/*
 * Stacks rows upward from the bottom edge, so the first reward is the lowest and the heading comes
 * above the last.
 */
#include "Controlls/OnlineTips.h"

#include "Controlls/TipColours.h"

namespace {

constexpr float kWidth = 180;
constexpr float kBase = 20;
constexpr float kTextX = 20;
constexpr int kRowsAboveContent = 3;

} // namespace

void OnlineTips::setContent(const std::vector<std::pair<int, std::string>>& lines) {
    const auto rowY = [](size_t r) { return kBase + kRow * static_cast<float>(r); };
    size_t row = 0;
    for (const auto& [itemId, text] : lines) {
        addText(text, rewardColour(itemId), {kTextX, rowY(row++)});
    }
    addText("您将获得:", kYellow, {kTextX, rowY(row)});
    // Two rewards make the height that of row 5.
    setContentSize({kWidth, rowY(lines.size() + kRowsAboveContent)});
}
