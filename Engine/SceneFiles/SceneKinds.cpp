#include "Engine/Core/Log.h"
#include "Engine/Scene/Layer.h"
#include "Engine/SceneFiles/Bindings.h"
#include "Engine/SceneFiles/SceneParts.h"

namespace engine::scenefile {
namespace {

struct Kind {
    std::string_view name;
    Node* (*create)();
    bool (*is)(Node*);
};

template <class T>
bool is(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

const Kind kKinds[] = {
    {"node", [] { return Node::create(); }, is<Node>},
    {"layer", [] { return static_cast<Node*>(Layer::create()); }, is<Layer>},
    {"layercolor", [] { return static_cast<Node*>(LayerColor::create({})); }, is<LayerColor>},
};

const Kind* findKind(std::string_view name) {
    for (const Kind& kind : kKinds) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

/// Reads one attribute if present; false, with the reason, when its value does not parse.
template <class Parse, class Apply>
bool optional(Attributes& attributes, std::string_view name, std::string& problem, Parse parse, Apply apply) {
    const std::string* text = attributes.take(name);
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

std::optional<uint8_t> parseOpacity(std::string_view text) {
    const std::optional<int32_t> value = parseInteger(text);
    constexpr int32_t kOpaque = 255;
    return value && *value >= 0 && *value <= kOpaque ? std::optional(static_cast<uint8_t>(*value)) : std::nullopt;
}

bool applyGeometry(Node* node, Attributes& attributes, Size parentSize, std::string& problem) {
    const auto extent = [parentSize](std::string_view text) { return parseExtent(text, parentSize); };
    return optional(attributes, "size", problem, extent,
                    [node](Point size) {
                        node->setContentSize({size.x, size.y});
                    }) &&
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

bool applyLook(Node* node, Attributes& attributes, std::string& problem) {
    return optional(attributes, "color", problem, parseColor, [node](Color color) { node->setColor(color); }) &&
           optional(attributes, "opacity", problem, parseOpacity, [node](uint8_t alpha) { node->setOpacity(alpha); });
}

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

Node* createKind(std::string_view kind) {
    const Kind* found = findKind(kind);
    return found ? found->create() : nullptr;
}

bool isOfKind(Node* node, std::string_view kind) {
    const Kind* found = findKind(kind);
    return found && found->is(node);
}

bool applyAttributes(Node* node, Attributes& attributes, Size parentSize, std::string& problem) {
    return applyGeometry(node, attributes, parentSize, problem) && applyLook(node, attributes, problem) &&
           applyPriority(node, attributes, problem);
}

} // namespace engine::scenefile

namespace engine {

bool takesSceneCallback(Node* control) {
    return dynamic_cast<SceneControl*>(control) != nullptr;
}

bool connectSceneCallback(Node* control, const Callback<Node*>& callback) {
    if (auto* scene = dynamic_cast<SceneControl*>(control)) {
        scene->setSceneCallback(callback);
        return true;
    }
    return false;
}

} // namespace engine
