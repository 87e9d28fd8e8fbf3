/*
 * Turns the element names and attributes of a scene file into nodes and their settings. A table
 * ties each element name to a function that creates the node and a test of its type; creation
 * takes the attributes a constructor needs, and applyAttributes then sets the rest in a fixed
 * order. Attribute values pass through small parsers that return an empty optional for bad text,
 * which becomes a message in `problem`. Attributes that do not suit a node are left untaken, so
 * that the caller can refuse them by name. The last two functions tell which nodes accept a touch
 * callback and connect it.
 */
#include "Engine/Controls/Button.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/LabelBMFont.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Scene/TextureCache.h"
#include "Engine/SceneFiles/Bindings.h"
#include "Engine/SceneFiles/SceneParts.h"

namespace engine::scenefile {
namespace {

/// Reads one attribute if present; false, with the reason, when its value does not parse.
template <class Parse, class Apply>
bool optional(Attributes& attributes, std::string_view name, std::string& problem, Parse parse, Apply apply) {
    // Taking comes before parsing, so a bad value is reported as bad and not also as an attribute
    // that does not apply.
    const std::string* text = attributes.take(name);
    // Absence counts as success and `apply` is not called: the node keeps the value it has. That
    // lets callers chain these calls with &&, where the first bad value stops the chain and leaves
    // its reason in `problem`.
    if (!text) {
        return true;
    }
    const auto value = parse(*text);
    if (!value) {
        problem = format("bad value \"%s\" of '%.*s'", text->c_str(), static_cast<int>(name.size()), name.data());
        return false;
    }
    apply(*value);
    return true;
}

// Whole numbers from 0 to 255. The range is checked before the cast, because a uint8_t would wrap:
// "256" would become 0, fully clear, instead of being refused.
std::optional<uint8_t> parseOpacity(std::string_view text) {
    const std::optional<int32_t> value = parseInteger(text);
    constexpr int32_t kOpaque = 255;
    return value && *value >= 0 && *value <= kOpaque ? std::optional(static_cast<uint8_t>(*value)) : std::nullopt;
}

// The words must match exactly, in lower case; anything else is a bad value, not a fallback to
// left.
std::optional<TextAlignment> parseAlignment(std::string_view text) {
    if (text == "left") {
        return TextAlignment::Left;
    }
    if (text == "center") {
        return TextAlignment::Center;
    }
    if (text == "right") {
        return TextAlignment::Right;
    }
    return std::nullopt;
}

std::optional<VerticalTextAlignment> parseVerticalAlignment(std::string_view text) {
    if (text == "top") {
        return VerticalTextAlignment::Top;
    }
    if (text == "center") {
        return VerticalTextAlignment::Center;
    }
    if (text == "bottom") {
        return VerticalTextAlignment::Bottom;
    }
    return std::nullopt;
}

// Cannot fail. It gives plain text the shape of a parser, so that strings go through optional()
// like other values; an empty string is a value too and is applied.
std::optional<std::string> parseText(std::string_view text) {
    return std::string(text);
}

// One row of the kind table. `create` builds the node when the file names no class; `is` checks a
// node that a class made, so both must agree on the same type.
struct Kind {
    std::string_view name;
    /// Takes what only creation can use; null, with the reason, when that is wrong.
    Node* (*create)(Attributes& attributes, std::string& problem);
    bool (*is)(Node*);
};

// True for T and for classes derived from it, which lets a game's own subclass stand for a
// built-in kind. A null node gives false.
template <class T>
bool is(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

// Returns a reference to one of its arguments. A temporary such as `{}` passed as `otherwise`
// lives only to the end of the full expression, so use the result within the same call and do not
// store the reference.
const std::string& textOr(const std::string* text, const std::string& otherwise) {
    return text ? *text : otherwise;
}

/// The picture of a file, whole.
SpriteFrame* frameOfImage(std::string_view image) {
    // Null when the texture cache yields no texture; callers must be ready for a null frame.
    Texture* texture = TextureCache::sharedTextureCache()->addImage(image);
    return texture ? SpriteFrame::createWithTexture(texture, Rect{Point{}, texture->getContentSize()}) : nullptr;
}

/// The numbers of "x,y,width,height".
std::optional<Rect> rectIn(std::string_view text) {
    // Each round reads up to the next comma and cuts that piece off. With "1,2,3,4" the text
    // shrinks to "2,3,4", "3,4", "4" and then nothing. A fifth number would remain after the loop,
    // and the text is refused.
    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        // The last number has no comma after it, and find() then returns npos; the minimum turns
        // that into the end of the text. The cut below is clamped for the same reason, since comma
        // + 1 would pass the end.
        const size_t comma = std::min(text.find(','), text.size());
        const std::optional<float> parsed = parseNumber(text.substr(0, comma));
        if (!parsed) {
            return std::nullopt;
        }
        number = *parsed;
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return text.empty() ? std::optional<Rect>(Rect{numbers[0], numbers[1], numbers[2], numbers[3]}) : std::nullopt;
}

/// The part of a whole picture that shows, in its pixels from the top left: the rest, clear or hidden behind what
/// is drawn over it, is left undrawn, as a sheet leaves out a frame's clear border. The picture keeps its size and
/// place. A part that does not lie within the picture leaves the picture whole.
SpriteFrame* visiblePart(SpriteFrame* whole, const std::string* visible) {
    // Without `shown` the frame goes through unchanged, and a picture that failed to load stays
    // null.
    if (!whole || !visible) {
        return whole;
    }
    const Size size = whole->getOriginalSize();
    const std::optional<Rect> part = rectIn(*visible);
    // The part must have an area and may touch the picture's edges but not cross them. A bad part
    // is only logged: the scene still loads, with the whole picture.
    if (!part || part->minX() < 0 || part->minY() < 0 || part->size.width <= 0 || part->size.height <= 0 ||
        part->maxX() > size.width || part->maxY() > size.height) {
        log("The shown part \"%s\" does not lie within a picture of %gx%g", visible->c_str(),
            static_cast<double>(size.width), static_cast<double>(size.height));
        return whole;
    }
    // From the centre of the whole picture to the centre of the part, y up.
    const Point offset{part->midX() - size.width / 2, size.height / 2 - part->midY()};
    return SpriteFrame::create(whole->getTexture(), *part, false, offset, size);
}

/// "image" names a file, "frame" a frame of a loaded sheet; "shown" keeps a part of a file's picture.
SpriteFrame* pictureOf(Attributes& attributes, std::string_view imageName, std::string_view frameName) {
    // A file wins over a sheet frame. When both are written the frame attribute stays untaken
    // here, and so does `shown` beside a sheet frame. Null means that neither was given or that
    // the picture was not found; `problem` is not set for either.
    if (const std::string* image = attributes.take(imageName)) {
        return visiblePart(frameOfImage(*image), attributes.take("shown"));
    }
    if (const std::string* frame = attributes.take(frameName)) {
        return SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(*frame);
    }
    return nullptr;
}

/// Cap insets written as margins, "left,top,right,bottom" or one for all, in the picture's pixels.
std::optional<Rect> insetsWithin(std::string_view text, Size picture) {
    // Reads one to four margins and returns the stretchable middle as a rectangle. For a 20x10
    // picture "4" becomes four margins of 4 and gives {4, 4, 12, 2}, while "1,2,3,4" gives {1, 2,
    // 16, 4}.
    std::array<float, 4> margins{};
    size_t count = 0;
    for (size_t at = 0; at <= text.size() && count < margins.size(); ++count) {
        size_t comma = text.find(',', at);
        if (comma == std::string_view::npos) {
            comma = text.size();
        }
        const std::optional<float> margin = parseNumber(text.substr(at, comma - at));
        if (!margin || *margin < 0) {
            return std::nullopt;
        }
        margins.at(count) = *margin;
        at = comma + 1;
        // The text ends here. Leaving by break skips the loop's own increment, so the margin just
        // stored is counted by hand; without that, "4" would count as no margins at all.
        if (comma == text.size()) {
            ++count;
            break;
        }
    }
    // One number stands for all four sides. Two or three have no meaning here and are refused.
    if (count == 1) {
        margins.fill(margins[0]);
    } else if (count != margins.size()) {
        return std::nullopt;
    }
    const auto [left, top, right, bottom] = margins;
    // Opposite margins must leave some middle to stretch. Margins that add up to exactly the
    // picture's width or height are refused too, since the middle would be empty.
    if (left + right >= picture.width || top + bottom >= picture.height) {
        return std::nullopt;
    }
    return Rect{left, top, picture.width - left - right, picture.height - top - bottom};
}

// Shared by nine-slice nodes and button backgrounds. Without `insets` the rectangle is
// value-initialised. Null, with the reason, for margins that do not fit.
Scale9Sprite* nineSlice(SpriteFrame* frame, Attributes& attributes, std::string& problem) {
    Rect insets;
    if (const std::string* text = attributes.take("insets")) {
        // Margins can only be checked against a picture. Without a frame the attribute is still
        // taken, but its text is not read and the default rectangle is used. The size checked
        // against is that of the frame's own rect.
        const std::optional<Rect> parsed = frame ? insetsWithin(*text, frame->getRect().size) : Rect{};
        if (!parsed) {
            problem = format("bad value \"%s\" of 'insets'", text->c_str());
            return nullptr;
        }
        insets = *parsed;
    }
    return Scale9Sprite::createWithSpriteFrame(frame, insets);
}

// A missing picture is no error here: the null frame is handed on, and a class or later code can
// supply one.
Node* createScale9(Attributes& attributes, std::string& problem) {
    return nineSlice(pictureOf(attributes, "image", "frame"), attributes, problem);
}

// The font file is needed to construct the label, so it is the one attribute that must be present;
// a missing text becomes an empty string.
Node* createBMFont(Attributes& attributes, std::string& problem) {
    const std::string* font = attributes.take("fnt");
    if (!font) {
        problem = "a bitmap-font label names no 'fnt'";
        return nullptr;
    }
    return LabelBMFont::create(textOr(attributes.take("text"), {}), *font);
}

// The map, the cell size and the first character all go to the constructor, so a fault in any of
// them gives one message that names the three.
Node* createAtlas(Attributes& attributes, std::string& problem) {
    const std::string* map = attributes.take("charMap");
    const std::string* cell = attributes.take("cell");
    const std::optional<Point> cellSize = cell ? parsePair(*cell) : std::nullopt;
    const std::string* first = attributes.take("startChar");
    // The cell is checked before its casts to unsigned: below 1 it would truncate to 0, and a
    // negative float has no defined conversion. A fraction above 1 is cut off, so "12.5,16" makes
    // cells of 12x16. As size() counts bytes, a letter that UTF-8 writes in several bytes is
    // refused as `startChar`.
    if (!map || !cellSize || cellSize->x < 1 || cellSize->y < 1 || !first || first->size() != 1) {
        problem = "a character-map label needs 'charMap', 'cell' (width,height) and a one-letter 'startChar'";
        return nullptr;
    }
    return LabelAtlas::create(textOr(attributes.take("text"), {}), *map, static_cast<uint32_t>(cellSize->x),
                              static_cast<uint32_t>(cellSize->y), first->front());
}

// The title, its font and the background pictures are taken here, at creation; applyText adds only
// the title's colour.
Node* createButton(Attributes& attributes, std::string& problem) {
    constexpr float kTitleSize = 20;
    std::optional<float> fontSize = kTitleSize;
    // The condition assigns as well as tests. With no `fontSize` the default of 20 stays; with a
    // bad one the optional is empty, and returning here keeps it from being dereferenced below.
    if (const std::string* text = attributes.take("fontSize"); text && !(fontSize = parseNumber(*text))) {
        problem = format("bad value \"%s\" of 'fontSize'", text->c_str());
        return nullptr;
    }
    static const std::string kFont = "Arial-BoldMT";
    LabelTTF* title =
        LabelTTF::create(textOr(attributes.take("title"), {}), textOr(attributes.take("font"), kFont), *fontSize);
    Scale9Sprite* normal = nullptr;
    // `insets` is read only when there is a picture to slice. Without one it stays untaken and the
    // button is created with a null background.
    if (SpriteFrame* frame = pictureOf(attributes, "image", "frame")) {
        if (!(normal = nineSlice(frame, attributes, problem))) {
            return nullptr;
        }
    }
    Button* button = Button::create(title, normal);
    const std::pair<std::string_view, Button::State> states[] = {{"pressedImage", Button::State::Highlighted},
                                                                 {"disabledImage", Button::State::Disabled},
                                                                 {"selectedImage", Button::State::Selected}};
    // The other states take whole image files and reuse the cap insets of the normal background,
    // so pictures for all states should share its margins. Without a normal background the insets
    // are empty.
    for (const auto& [name, state] : states) {
        if (const std::string* image = attributes.take(name)) {
            button->setBackgroundSpriteForState(
                Scale9Sprite::createWithSpriteFrame(frameOfImage(*image), normal ? normal->getCapInsets() : Rect{}),
                state);
        }
    }
    return button;
}

std::optional<ProgressTimer::Type> parseProgressType(std::string_view text) {
    if (text == "bar") {
        return ProgressTimer::Type::Bar;
    }
    if (text == "radial") {
        return ProgressTimer::Type::Radial;
    }
    return std::nullopt;
}

// The sprite that the timer draws must exist before the timer does, so it is made first, even when
// no picture is named.
Node* createProgress(Attributes& attributes, std::string& problem) {
    Sprite* picture = Sprite::create();
    if (attributes.has("image") || attributes.has("frame")) {
        picture->setDisplayFrame(pictureOf(attributes, "image", "frame"));
    }
    ProgressTimer* progress = ProgressTimer::create(picture);
    const auto setPercent = [progress](float percent) { progress->setPercentage(percent); };
    // The chain stops at the first bad value, and null is returned in place of a half-configured
    // timer.
    const bool read =
        optional(attributes, "type", problem, parseProgressType,
                 [progress](ProgressTimer::Type type) { progress->setType(type); }) &&
        optional(attributes, "midpoint", problem, parsePair, [progress](Point at) { progress->setMidpoint(at); }) &&
        optional(attributes, "rate", problem, parsePair,
                 [progress](Point rate) { progress->setBarChangeRate(rate); }) &&
        optional(attributes, "percent", problem, parseNumber, setPercent);
    return read ? progress : nullptr;
}

std::optional<ParticleSystem::PositionType> parsePositionType(std::string_view text) {
    if (text == "free") {
        return ParticleSystem::PositionType::Free;
    }
    if (text == "relative") {
        return ParticleSystem::PositionType::Relative;
    }
    if (text == "grouped") {
        return ParticleSystem::PositionType::Grouped;
    }
    return std::nullopt;
}

/// A colour with its alpha, as particles take it: "#rrggbb" or "r,g,b", and an opacity from 0 to 255.
bool particleColor(Attributes& attributes, std::string_view colourName, std::string_view alphaName,
                   ParticleSystem::ColorRange& range, std::string& problem) {
    // A float, so that the divisions keep their fractions: a channel of 51 becomes 0.2, where
    // whole numbers would give 0. Colour and alpha are separate attributes; when one is absent,
    // its part of the range stays as it was.
    constexpr float kChannel = 255;
    return optional(attributes, colourName, problem, parseColor,
                    [&range](Color colour) {
                        range.r = colour.r / kChannel;
                        range.g = colour.g / kChannel;
                        range.b = colour.b / kChannel;
                    }) &&
           optional(attributes, alphaName, problem, parseOpacity,
                    [&range](uint8_t alpha) { range.a = alpha / kChannel; });
}

// Only `total` is required, because the system is created for that many particles. It must lie
// from 1 to 10000, checked while still signed, so that a negative count cannot turn into a huge
// unsigned one.
Node* createParticles(Attributes& attributes, std::string& problem) {
    constexpr int32_t kMostParticles = 10000;
    const std::string* total = attributes.take("total");
    const std::optional<int32_t> count = total ? parseInteger(*total) : std::nullopt;
    if (!count || *count < 1 || *count > kMostParticles) {
        problem = format("particles need a 'total' from 1 to %d", kMostParticles);
        return nullptr;
    }
    ParticleSystem* particles = ParticleSystem::create(static_cast<uint32_t>(*count));
    using Field = float ParticleSystem::*;
    // Attribute names beside pointers to the members they fill. A further plain float setting
    // needs only a row here; settings of other types are read after the loop.
    static const std::pair<std::string_view, Field> kFields[] = {
        {"duration", &ParticleSystem::duration},
        {"rate", &ParticleSystem::emissionRate},
        {"life", &ParticleSystem::life},
        {"lifeVar", &ParticleSystem::lifeVar},
        {"angle", &ParticleSystem::angle},
        {"angleVar", &ParticleSystem::angleVar},
        {"speed", &ParticleSystem::speed},
        {"speedVar", &ParticleSystem::speedVar},
        {"radialAccel", &ParticleSystem::radialAccel},
        {"radialAccelVar", &ParticleSystem::radialAccelVar},
        {"tangentialAccel", &ParticleSystem::tangentialAccel},
        {"tangentialAccelVar", &ParticleSystem::tangentialAccelVar},
        {"startSize", &ParticleSystem::startSize},
        {"startSizeVar", &ParticleSystem::startSizeVar},
        {"endSize", &ParticleSystem::endSize},
        {"endSizeVar", &ParticleSystem::endSizeVar},
        {"startSpin", &ParticleSystem::startSpin},
        {"startSpinVar", &ParticleSystem::startSpinVar},
        {"endSpin", &ParticleSystem::endSpin},
        {"endSpinVar", &ParticleSystem::endSpinVar},
    };
    for (const auto& entry : kFields) {
        // A plain copy, which the lambda can capture; before C++20 a structured binding could not
        // be captured.
        const Field field = entry.second;
        if (!optional(attributes, entry.first, problem, parseNumber,
                      [particles, field](float value) { particles->*field = value; })) {
            return nullptr;
        }
    }
    const bool read =
        optional(attributes, "gravity", problem, parsePair, [particles](Point pull) { particles->gravity = pull; }) &&
        optional(attributes, "posVar", problem, parsePair, [particles](Point spread) { particles->posVar = spread; }) &&
        particleColor(attributes, "startColor", "startOpacity", particles->startColor, problem) &&
        particleColor(attributes, "endColor", "endOpacity", particles->endColor, problem) &&
        optional(attributes, "positionType", problem, parsePositionType,
                 [particles](ParticleSystem::PositionType type) { particles->setPositionType(type); }) &&
        optional(attributes, "additive", problem, parseBool,
                 [particles](bool additive) { particles->setBlendAdditive(additive); }) &&
        optional(attributes, "autoRemove", problem, parseBool,
                 [particles](bool remove) { particles->setAutoRemoveOnFinish(remove); });
    // Particles take the texture itself and not a frame, so neither `frame` nor `shown` is taken
    // here. The image is taken even after a bad value, and the result is decided only at the end.
    if (const std::string* image = attributes.take("image")) {
        particles->setTexture(TextureCache::sharedTextureCache()->addImage(*image));
    }
    return read ? particles : nullptr;
}

// The kinds that a file may write as elements. Creators that ignore the attributes leave
// everything to applyAttributes: a sprite gets its picture there, a label its font and text. The
// label's empty text, font and size of 20 are only what it starts with. A new kind needs a row
// here, and its own attributes a place in one of the apply functions.
const Kind kKinds[] = {
    {"node", [](Attributes&, std::string&) { return Node::create(); }, is<Node>},
    {"layer", [](Attributes&, std::string&) -> Node* { return Layer::create(); }, is<Layer>},
    {"layercolor", [](Attributes&, std::string&) -> Node* { return LayerColor::create({}); }, is<LayerColor>},
    {"sprite", [](Attributes&, std::string&) -> Node* { return Sprite::create(); }, is<Sprite>},
    {"scale9", createScale9, is<Scale9Sprite>},
    {"label", [](Attributes&, std::string&) -> Node* { return LabelTTF::create("", "Arial-BoldMT", 20); },
     is<LabelTTF>},
    {"bmfont", createBMFont, is<LabelBMFont>},
    {"atlas", createAtlas, is<LabelAtlas>},
    {"button", createButton, is<Button>},
    {"progress", createProgress, is<ProgressTimer>},
    {"particles", createParticles, is<ParticleSystem>},
};

// Names are compared exactly. The result points into the constant table, so it stays valid and is
// not to be freed.
const Kind* findKind(std::string_view name) {
    for (const Kind& kind : kKinds) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

/// The picture of a sprite or a nine-slice that a class made; built-in kinds took theirs when created.
bool applyPicture(Node* node, Attributes& attributes, std::string& problem) {
    // A text label is kept out even if it derives from Sprite, because its picture is its text.
    // `flipX` and `flipY` are taken in this branch alone, so other nodes leave them untaken.
    if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && !is<LabelTTF>(node)) {
        if (attributes.has("image") || attributes.has("frame")) {
            sprite->setDisplayFrame(pictureOf(attributes, "image", "frame"));
        }
        return optional(attributes, "flipX", problem, parseBool, [sprite](bool flip) { sprite->setFlipX(flip); }) &&
               optional(attributes, "flipY", problem, parseBool, [sprite](bool flip) { sprite->setFlipY(flip); });
    }
    if (auto* nine = dynamic_cast<Scale9Sprite*>(node); nine && (attributes.has("image") || attributes.has("frame"))) {
        // The new frame goes in before the insets, which are measured against the size of the
        // picture now shown. A picture without `insets` resets the cap insets to the default
        // rectangle, and `insets` without a picture stays untaken.
        nine->setSpriteFrame(pictureOf(attributes, "image", "frame"));
        const std::string* text = attributes.take("insets");
        const std::optional<Rect> insets =
            text && nine->getSpriteFrame() ? insetsWithin(*text, nine->getOriginalSize()) : Rect{};
        // Empty only when insetsWithin refused the text, so `text` is not null in the message
        // below.
        if (!insets) {
            problem = format("bad value \"%s\" of 'insets'", text->c_str());
            return false;
        }
        nine->setCapInsets(*insets);
    }
    return true;
}

// Sizes and positions may be percentages of the parent: in a parent of 200x100, "50%,20" means
// (100, 20). Values are set as they are read, so after a failure the node keeps those that came
// before the bad one; the caller is expected to drop it.
bool applyGeometry(Node* node, Attributes& attributes, Size parentSize, std::string& problem) {
    const auto extent = [parentSize](std::string_view text) { return parseExtent(text, parentSize); };
    // A button is given a preferred size, other nodes a content size. The parser returns a point,
    // whose x and y are width and height here.
    const auto resize = [node](Point size) {
        if (auto* button = dynamic_cast<Button*>(node)) {
            button->setPreferredSize({size.x, size.y});
        } else {
            node->setContentSize({size.x, size.y});
        }
    };
    return optional(attributes, "size", problem, extent, resize) &&
           optional(attributes, "anchor", problem, parsePair, [node](Point anchor) { node->setAnchorPoint(anchor); }) &&
           optional(attributes, "position", problem, extent, [node](Point at) { node->setPosition(at); }) &&
           optional(attributes, "scale", problem, parsePair,
                    [node](Point scale) {
                        node->setScaleX(scale.x);
                        node->setScaleY(scale.y);
                    }) &&
           optional(attributes, "rotation", problem, parseNumber, [node](float angle) { node->setRotation(angle); }) &&
           optional(attributes, "z", problem, parseInteger, [node](int32_t z) { node->setZOrder(z); }) &&
           optional(attributes, "visible", problem, parseBool, [node](bool shown) { node->setVisible(shown); }) &&
           optional(attributes, "tag", problem, parseInteger, [node](int32_t tag) { node->setTag(tag); });
}

// Applies to a node of any kind, without a cast, so these two attributes do not stay untaken.
bool applyLook(Node* node, Attributes& attributes, std::string& problem) {
    return optional(attributes, "color", problem, parseColor, [node](Color color) { node->setColor(color); }) &&
           optional(attributes, "opacity", problem, parseOpacity, [node](uint8_t alpha) { node->setOpacity(alpha); });
}

/// An outline: `stroke` is its colour, `strokeSize` its width (1 unless given).
bool applyStroke(LabelTTF* label, Attributes& attributes, std::string& problem) {
    // Both values are gathered before the label is touched, since one call sets colour and width
    // together. `strokeSize` without `stroke` is accepted but turns no outline on.
    std::optional<Color> colour;
    float size = 1;
    const bool read =
        optional(attributes, "stroke", problem, parseColor, [&colour](Color stroke) { colour = stroke; }) &&
        optional(attributes, "strokeSize", problem, parseNumber, [&size](float width) { size = width; });
    if (read && colour) {
        label->enableStroke(*colour, size);
    }
    return read;
}

// Each kind of text node takes its own set of attributes. What is written for another kind, such
// as `align` on a button, stays untaken.
bool applyText(Node* node, Attributes& attributes, std::string& problem) {
    if (auto* label = dynamic_cast<LabelTTF*>(node)) {
        const auto dimensions = [](std::string_view text) { return parsePair(text); };
        return optional(attributes, "font", problem, parseText,
                        [label](const std::string& font) { label->setFontName(font); }) &&
               optional(attributes, "fontSize", problem, parseNumber,
                        [label](float size) { label->setFontSize(size); }) &&
               optional(attributes, "dimensions", problem, dimensions,
                        [label](Point box) {
                            label->setDimensions({box.x, box.y});
                        }) &&
               optional(attributes, "align", problem, parseAlignment,
                        [label](TextAlignment align) { label->setHorizontalAlignment(align); }) &&
               optional(attributes, "valign", problem, parseVerticalAlignment,
                        [label](VerticalTextAlignment align) { label->setVerticalAlignment(align); }) &&
               optional(attributes, "text", problem, parseText,
                        [label](const std::string& text) { label->setString(text); }) &&
               applyStroke(label, attributes, problem);
    }
    if (auto* button = dynamic_cast<Button*>(node)) {
        return optional(attributes, "titleColor", problem, parseColor,
                        [button](Color color) { button->setTitleColorForState(color, Button::State::Normal); });
    }
    // Serves both bitmap-font and character-map labels, which have setString() but are reached
    // here through separate casts.
    const auto setter = [node](const std::string& text) {
        if (auto* font = dynamic_cast<LabelBMFont*>(node)) {
            font->setString(text);
        } else if (auto* atlas = dynamic_cast<LabelAtlas*>(node)) {
            atlas->setString(text);
        }
    };
    // Tested before `text` is taken: on a plain node the attribute must stay untaken, or a text
    // that shows nowhere would go unnoticed.
    if (is<LabelBMFont>(node) || is<LabelAtlas>(node)) {
        return optional(attributes, "text", problem, parseText, setter);
    }
    return true;
}

// A node that is both a scene control and a layer gets its priority as a control, since that cast
// is tried first. Nodes that are neither leave `priority` untaken.
bool applyPriority(Node* node, Attributes& attributes, std::string& problem) {
    if (auto* control = dynamic_cast<SceneControl*>(node)) {
        return optional(attributes, "priority", problem, parseInteger,
                        [control](int32_t priority) { control->setSceneTouchPriority(priority); });
    }
    if (auto* layer = dynamic_cast<Layer*>(node)) {
        return optional(attributes, "priority", problem, parseInteger,
                        [layer](int32_t priority) { layer->setTouchPriority(priority); });
    }
    return true;
}

} // namespace

bool knowsKind(std::string_view kind) {
    return findKind(kind) != nullptr;
}

// An unknown kind gives null without a reason, so ask knowsKind first, as the scene reader does.
Node* createKind(std::string_view kind, Attributes& attributes, std::string& problem) {
    const Kind* found = findKind(kind);
    return found ? found->create(attributes, problem) : nullptr;
}

// A class derived from the kind's type is accepted. An unknown kind or a null node gives false.
bool isOfKind(Node* node, std::string_view kind) {
    const Kind* found = findKind(kind);
    return found && found->is(node);
}

// The picture goes first, so that a written `size` is set after the frame. An included root passes
// through here twice, first with its own attributes and then with those of the include, whose
// values therefore win.
bool applyAttributes(Node* node, Attributes& attributes, Size parentSize, std::string& problem) {
    return applyPicture(node, attributes, problem) && applyGeometry(node, attributes, parentSize, problem) &&
           applyLook(node, attributes, problem) && applyText(node, attributes, problem) &&
           applyPriority(node, attributes, problem);
}

} // namespace engine::scenefile

namespace engine {

// Must accept the same types that connectSceneCallback can connect: the reader refuses a
// `callback` by this answer, long before anything is connected.
bool takesSceneCallback(Node* control) {
    return dynamic_cast<SceneControl*>(control) || dynamic_cast<Button*>(control);
}

// A scene control gets the plain form of the callback; a button gets the control form, called when
// a touch is lifted inside it. False when the node is neither, with nothing connected.
bool connectSceneCallback(Node* control, const SceneCallback& callback) {
    if (auto* scene = dynamic_cast<SceneControl*>(control)) {
        scene->setSceneCallback(callback.plain);
        return true;
    }
    if (auto* button = dynamic_cast<Button*>(control)) {
        button->addTargetWithActionForControlEvents(callback.control, Button::TouchUpInside);
        return true;
    }
    return false;
}

} // namespace engine
