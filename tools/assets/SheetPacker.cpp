/*
 * Trims frames to their visible pixels, packs them into one power-of-two atlas and writes a
 * property list per sheet. add() stores each frame with its trimmed bounds; pack() lays those
 * sizes out on shelves, pastes the pixels and builds the entries from the same placements. Sizes,
 * placements and frames share one index, the order of adding, which must stay in step through the
 * sorting.
 */
#include "tools/assets/SheetPacker.h"

#include "Engine/Core/Log.h"
#include "tools/assets/SourceError.h"
#include "tools/assets/XmlText.h"

#include <algorithm>
#include <numeric>

namespace assets {
namespace {

// Transparent pixels between frames, so that filtering at a frame's edge never picks up its neighbour.
constexpr int kPadding = 2;

// 100 gives 128, 128 stays 128, and 0 or less gives 1.
int powerOfTwoAtLeast(int value) {
    int power = 1;
    while (power < value) {
        power *= 2;
    }
    return power;
}

struct Placement {
    int x = 0, y = 0;
};

/// Shelves across a fixed width, tallest frames first; the height that results.
int shelve(const std::vector<Image::Rect>& sizes, const std::vector<size_t>& order, int width,
           std::vector<Placement>& placements) {
    int x = kPadding, y = kPadding, shelfHeight = 0;
    for (const size_t index : order) {
        const Image::Rect& size = sizes[index];
        // A new shelf starts when the frame and the gap to its right do not fit. At width 64,
        // frames of 30 x 20 and 30 x 10 go to (2, 2) and (2, 24), as 34 + 30 + 2 is over 64; the
        // height is 24 + 10 + 2 = 36.
        if (x + size.width + kPadding > width) {
            x = kPadding;
            y += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        placements[index] = {x, y};
        x += size.width + kPadding;
        shelfHeight = std::max(shelfHeight, size.height);
    }
    return y + shelfHeight + kPadding;
}

/// Where each frame goes in an atlas of that size.
struct Layout {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

Layout layOut(const std::vector<Image::Rect>& sizes) {
    int widest = 0;
    for (const Image::Rect& size : sizes) {
        // Counts the gap on both sides, so that even the widest frame fits on a shelf of its own
        // at every width tried.
        widest = std::max(widest, size.width + 2 * kPadding);
    }
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not sizes, so that placements can be stored under each frame's own number.
    // Being stable, it keeps equal heights in the order of adding, and the same frames give the
    // same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });

    // Power-of-two sides suit every GL ES 2 driver. Of the widths that fit, the one with the smallest atlas wins,
    // the narrowest among equals.
    Layout layout;
    layout.placements.resize(sizes.size());
    for (int candidate = powerOfTwoAtLeast(widest); candidate <= Image::kMaxSide; candidate *= 2) {
        std::vector<Placement> trial(sizes.size());
        const int tall = powerOfTwoAtLeast(shelve(sizes, order, candidate, trial));
        const long long size = static_cast<long long>(candidate) * tall;
        const long long best = static_cast<long long>(layout.width) * layout.height;
        // A layout.width of 0 means that nothing has fitted yet. Widths are tried in rising order,
        // so the strict comparison is what keeps the narrowest among equals.
        if (tall <= Image::kMaxSide && (layout.width == 0 || size < best)) {
            layout.width = candidate;
            layout.height = tall;
            layout.placements = std::move(trial);
        }
    }
    // Either the widest frame needs more than the largest side, and no width was tried, or every
    // width came out too tall.
    if (layout.width == 0) {
        throw SourceError("the frames do not fit into one atlas of 4096 x 4096");
    }
    return layout;
}

/// A frame's entry in the property list, keyed by its name.
std::string frameEntry(const std::string& name, const Image& image, const Image::Rect& cut, Placement at) {
    const int sourceWidth = image.width();
    const int sourceHeight = image.height();
    // The offset runs from the untrimmed frame's centre to the trimmed one's, with y pointing up.
    const double offsetX = cut.x + cut.width / 2.0 - sourceWidth / 2.0;
    // For a cut of {10, 20, 40, 30} in a 100 x 80 image, the cut's centre is (30, 35) and the
    // image's (50, 40), so the offset is (-20, 5).
    const double offsetY = sourceHeight / 2.0 - (cut.y + cut.height / 2.0);
    return engine::format(
        "        <key>%s</key>\n"
        "        <dict>\n"
        "            <key>frame</key>\n"
        "            <string>{{%d,%d},{%d,%d}}</string>\n"
        "            <key>offset</key>\n"
        "            <string>{%g,%g}</string>\n"
        "            <key>rotated</key>\n"
        "            <false/>\n"
        "            <key>sourceColorRect</key>\n"
        "            <string>{{%d,%d},{%d,%d}}</string>\n"
        "            <key>sourceSize</key>\n"
        "            <string>{%d,%d}</string>\n"
        "        </dict>\n",
        escapeXml(name).c_str(), at.x, at.y, cut.width, cut.height, offsetX, offsetY, cut.x, cut.y, cut.width,
        cut.height, sourceWidth, sourceHeight);
}

// The frame entries go in as they are, their names already escaped; only the texture name is
// escaped here.
std::string plistOf(const std::string& frames, int width, int height, const std::string& textureName) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<plist version=\"1.0\">\n"
           "<dict>\n"
           "    <key>frames</key>\n"
           "    <dict>\n" +
           frames +
           "    </dict>\n"
           "    <key>metadata</key>\n"
           "    <dict>\n"
           "        <key>format</key>\n"
           "        <integer>2</integer>\n"
           "        <key>size</key>\n" +
           engine::format("        <string>{%d,%d}</string>\n", width, height) +
           "        <key>textureFileName</key>\n"
           "        <string>" +
           escapeXml(textureName) +
           "</string>\n"
           "    </dict>\n"
           "</dict>\n"
           "</plist>\n";
}

} // namespace

void SheetPacker::add(std::string name, Image frame, size_t sheet, bool extrude) {
    // Must be measured before the frame is moved from below. A fully clear frame still gets a 1 x
    // 1 cut, and so a place and an entry.
    const Image::Rect trimmed = frame.opaqueBounds();
    m_frames.push_back({std::move(name), std::move(frame), trimmed, sheet, extrude});
}

SheetPacker::Result SheetPacker::pack(const std::string& textureName) const {
    // Without this check an empty packer would give a 1 x 4 atlas made of padding.
    if (m_frames.empty()) {
        throw SourceError("a sheet needs at least one frame");
    }
    std::vector<Image::Rect> sizes;
    for (const Frame& frame : m_frames) {
        sizes.push_back(frame.trimmed);
    }
    const Layout layout = layOut(sizes);
    Image atlas(layout.width, layout.height);
    size_t sheets = 0;
    for (const Frame& frame : m_frames) {
        // The highest sheet number sets the count: frames on sheets 0 and 2 alone give three
        // lists, the middle one without frames.
        sheets = std::max(sheets, frame.sheet + 1);
    }
    std::vector<std::string> frames(sheets);
    for (size_t i = 0; i < m_frames.size(); ++i) {
        const Frame& frame = m_frames[i];
        const Placement at = layout.placements[i];
        const Image::Rect& cut = frame.trimmed;
        atlas.paste(frame.image, cut, at.x, at.y);
        if (frame.extrude) {
            // One pixel of each edge and corner outwards, into the padding, as clamping to the edge samples.
            const int right = cut.x + cut.width - 1;
            const int bottom = cut.y + cut.height - 1;
            // A 10 x 10 cut at (2, 2) then covers 1 to 12 both ways. With a gap of 2, extruded
            // neighbours each take one pixel of it and do not overlap; a gap of 1 would let them
            // overwrite each other.
            atlas.paste(frame.image, {cut.x, cut.y, 1, cut.height}, at.x - 1, at.y);
            atlas.paste(frame.image, {right, cut.y, 1, cut.height}, at.x + cut.width, at.y);
            atlas.paste(frame.image, {cut.x, cut.y, cut.width, 1}, at.x, at.y - 1);
            atlas.paste(frame.image, {cut.x, bottom, cut.width, 1}, at.x, at.y + cut.height);
            atlas.paste(frame.image, {cut.x, cut.y, 1, 1}, at.x - 1, at.y - 1);
            atlas.paste(frame.image, {right, cut.y, 1, 1}, at.x + cut.width, at.y - 1);
            atlas.paste(frame.image, {cut.x, bottom, 1, 1}, at.x - 1, at.y + cut.height);
            atlas.paste(frame.image, {right, bottom, 1, 1}, at.x + cut.width, at.y + cut.height);
        }
        frames[frame.sheet] += frameEntry(frame.name, frame.image, cut, at);
    }
    Result result{std::move(atlas), {}};
    for (const std::string& sheet : frames) {
        result.plists.push_back(plistOf(sheet, layout.width, layout.height, textureName));
    }
    return result;
}

} // namespace assets
