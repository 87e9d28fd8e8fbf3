/*
 * Turns the text of an XML property list into a texture name and a list of frames, or into nothing
 * and a log line when the sheet is broken. `load` fetches the text and hands it to `parse`, which
 * settles the format number first, because that number decides which keys `frameOf` reads from
 * each entry. The small readers each check one value and throw BrokenSheet with the place in its
 * message. `parse` catches it, so a single bad frame discards the whole sheet.
 */
#include "Engine/Services/SpriteSheet.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Xml.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

// Sheets come in four layouts, told apart by the metadata's "format".
constexpr int kFormatPlain = 0;
// Has a set of keys of its own; the formats between plain and this one share another, which is why
// `frameOf` compares against this bound.
constexpr int kFormatLast = 3;

/// What went wrong, for the one log line; thrown only inside this file.
struct BrokenSheet : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The value of `key` in a property-list dictionary: the element after the `<key>` element holding it.
XmlElement valueOf(XmlElement dictionary, std::string_view key) {
    // Walks sibling by sibling and tests the element's name, so a string value with the same text
    // is not taken for the key. The first of duplicate keys wins.
    for (XmlElement child = *dictionary.children().begin(); child; ++child) {
        if (child.name() == "key" && child.text() == key) {
            XmlElement value = child;
            // Steps a copy on to the next sibling. A key that ends the dictionary gives an element
            // that tests false, just like a key that is absent.
            return ++value;
        }
    }
    return {};
}

XmlElement required(XmlElement dictionary, std::string_view key, const std::string& where) {
    XmlElement value = valueOf(dictionary, key);
    if (!value) {
        throw BrokenSheet(where + " has no " + std::string(key));
    }
    return value;
}

// The whole text must be one number: "12px" stops short of the end and is refused. `from_chars`
// also accepts "inf" and "nan", hence the test for a finite value.
float number(XmlElement value, const std::string& where) {
    const std::string text = value.text();
    float parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if ((value.name() != "integer" && value.name() != "real") || error != std::errc() || stop != end ||
        !std::isfinite(parsed)) {
        throw BrokenSheet(where + ": not a number");
    }
    return parsed;
}

// A property list writes a boolean as the element's name, so the text plays no part.
bool flag(XmlElement value, const std::string& where) {
    if (value.name() != "true" && value.name() != "false") {
        throw BrokenSheet(where + ": not true or false");
    }
    return value.name() == "true";
}

/// The numbers of "{{x,y},{w,h}}" or "{w,h}", which must number `count`.
std::vector<float> numbersIn(XmlElement value, size_t count, const std::string& where) {
    const std::string text = value.text();
    std::vector<float> numbers;
    const char* cursor = text.data();
    const char* end = cursor + text.size();
    while (cursor < end) {
        // Braces, commas and blanks merely separate and their nesting is not looked at:
        // "{{1,2},{3,4}}" gives 1, 2, 3, 4, and the count tells a rectangle from a point.
        if (*cursor == '{' || *cursor == '}' || *cursor == ',' || *cursor == ' ') {
            ++cursor;
            continue;
        }
        float parsed = 0;
        const auto [stop, error] = std::from_chars(cursor, end, parsed);
        if (error != std::errc() || !std::isfinite(parsed)) {
            throw BrokenSheet(where + ": \"" + text + "\" is not a list of numbers");
        }
        numbers.push_back(parsed);
        // Goes on at the first character behind the number, so "12,5" yields 12, skips the comma
        // and yields 5.
        cursor = stop;
    }
    if (value.name() != "string" || numbers.size() != count) {
        throw BrokenSheet(where + ": \"" + text + "\" does not hold " + std::to_string(count) + " numbers");
    }
    return numbers;
}

Rect rectIn(XmlElement value, const std::string& where) {
    const std::vector<float> n = numbersIn(value, 4, where);
    return {n[0], n[1], n[2], n[3]};
}

Point pointIn(XmlElement value, const std::string& where) {
    const std::vector<float> n = numbersIn(value, 2, where);
    return {n[0], n[1]};
}

Size sizeIn(XmlElement value, const std::string& where) {
    const std::vector<float> n = numbersIn(value, 2, where);
    return {n[0], n[1]};
}

SheetFrame frameOf(std::string name, XmlElement entry, int format) {
    // Has to be built before the next line moves `name` into the frame.
    const std::string where = "frame " + name;
    SheetFrame frame{std::move(name), {}, false, {}, {}};
    if (entry.name() != "dict") {
        throw BrokenSheet(where + " is not a dictionary");
    }
    if (format == kFormatPlain) {
        frame.rect = {number(required(entry, "x", where), where), number(required(entry, "y", where), where),
                      number(required(entry, "width", where), where), number(required(entry, "height", where), where)};
        frame.offset = {number(required(entry, "offsetX", where), where),
                        number(required(entry, "offsetY", where), where)};
        // The sign of the original size is dropped: -64 counts as 64.
        frame.sourceSize = {std::abs(number(required(entry, "originalWidth", where), where)),
                            std::abs(number(required(entry, "originalHeight", where), where))};
    } else if (format < kFormatLast) {
        frame.rect = rectIn(required(entry, "frame", where), where);
        frame.offset = pointIn(required(entry, "offset", where), where);
        frame.sourceSize = sizeIn(required(entry, "sourceSize", where), where);
        // Optional here, unlike the other keys; without it the frame stays upright.
        if (const XmlElement rotated = valueOf(entry, "rotated")) {
            frame.rotated = flag(rotated, where);
        }
    } else {
        const Size size = sizeIn(required(entry, "spriteSize", where), where);
        // Only the corner comes from "textureRect". Its own size must still parse, as four numbers
        // are demanded, but "spriteSize" supplies the size kept.
        frame.rect = {rectIn(required(entry, "textureRect", where), where).origin, size};
        frame.offset = pointIn(required(entry, "spriteOffset", where), where);
        frame.sourceSize = sizeIn(required(entry, "spriteSourceSize", where), where);
        frame.rotated = flag(required(entry, "textureRotated", where), where);
    }
    const Rect& rect = frame.rect;
    // Only negative values are caught; the far edges are not compared, since the texture's size is
    // not known here.
    if (rect.size.width < 0 || rect.size.height < 0 || rect.origin.x < 0 || rect.origin.y < 0) {
        throw BrokenSheet(where + " lies outside the texture");
    }
    return frame;
}

/// The texture named by the metadata, or the sheet's own name as a PNG, in the sheet's folder.
std::string textureOf(XmlElement metadata, std::string_view assetName) {
    namespace fs = std::filesystem;
    std::string file;
    if (metadata) {
        // The order is the preference: the second name counts only when the first is absent or
        // empty.
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            if (const XmlElement value = valueOf(metadata, key); value && file.empty()) {
                file = value.text();
            }
        }
    }
    if (file.empty()) {
        // For example "ui/icons.plist" falls back to "icons.png", which the return below puts back
        // into "ui".
        file = fs::path(assetName).replace_extension(".png").filename().string();
    }
    return (fs::path(assetName).parent_path() / file).lexically_normal().string();
}

} // namespace

std::optional<SpriteSheet> SpriteSheet::load(std::string_view assetName) {
    const std::optional<std::string> text = FileUtils::sharedInstance()->readAsset(assetName);
    if (!text) {
        return std::nullopt;
    }
    return parse(*text, assetName);
}

// The sheet is filled locally and returned only after its last frame was read, so a caller never
// receives a partly read one.
std::optional<SpriteSheet> SpriteSheet::parse(std::string_view text, std::string_view assetName) {
    std::string problem;
    const std::optional<XmlDocument> document = XmlDocument::parse(text, &problem);
    if (!document) {
        logBadAsset(assetName, "sprite sheet is not XML: " + problem);
        return std::nullopt;
    }
    try {
        const XmlElement root = document->root();
        const XmlElement top = root.name() == "plist" ? *root.children().begin() : XmlElement();
        if (!top || top.name() != "dict") {
            throw BrokenSheet("not a property list of a dictionary");
        }
        const XmlElement metadata = valueOf(top, "metadata");
        // Stays in force when the sheet has no metadata or its metadata names no format.
        int format = kFormatPlain;
        if (metadata) {
            if (const XmlElement value = valueOf(metadata, "format")) {
                // Checked before it becomes an int: a number beyond an int's range has no format.
                const double written = number(value, "format");
                if (!(written >= kFormatPlain && written <= kFormatLast)) {
                    throw BrokenSheet("unknown format " + value.text());
                }
                format = static_cast<int>(written);
            }
        }
        if (format < kFormatPlain || format > kFormatLast) {
            throw BrokenSheet("unknown format " + std::to_string(format));
        }
        const XmlElement frames = required(top, "frames", "the sheet");
        if (frames.name() != "dict") {
            throw BrokenSheet("frames is not a dictionary");
        }
        SpriteSheet sheet;
        sheet.m_textureName = textureOf(metadata, assetName);
        for (XmlElement key = *frames.children().begin(); key; ++key) {
            if (key.name() != "key") {
                throw BrokenSheet("frames holds a " + std::string(key.name()) + " where a name belongs");
            }
            XmlElement entry = key;
            // Here `key` still stands on the name while the copy moves on to the value. Setting
            // `key` to that value afterwards lets the loop's own step reach the next name.
            sheet.m_frames.push_back(frameOf(key.text(), ++entry, format));
            key = entry;
        }
        return sheet;
    } catch (const BrokenSheet& broken) {
        logBadAsset(assetName, std::string("broken sprite sheet: ") + broken.what());
        return std::nullopt;
    }
}

// Scans in sheet order, so the first of two frames with one name is found. The pointer leads into
// the sheet's own list and must not outlive it.
const SheetFrame* SpriteSheet::find(std::string_view frameName) const {
    for (const SheetFrame& frame : m_frames) {
        if (frame.name == frameName) {
            return &frame;
        }
    }
    return nullptr;
}

} // namespace engine
