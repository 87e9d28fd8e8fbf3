/*
 * Turns the XML description of an effect into a tree of actions. readEffects checks the play
 * element and hands its children to EffectReader, which goes down through nested sequences, spawns
 * and repeats by recursion. For an element, the action is made first, then eased, and last its
 * attributes are checked for leftovers. A fault comes back as a null action through all the
 * levels, with the line and the problem already written to the caller's variables.
 */
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/SceneFiles/SceneParts.h"

namespace engine::scenefile {
namespace {

/// Reads one action element; the first fault stops the reading.
class EffectReader {
public:
    // The line and the problem are references to the caller's variables, so a fault found deep in
    // the tree needs no passing up beyond the null result.
    EffectReader(const Parameters& parameters, int& line, std::string& problem)
        : m_parameters(parameters), m_line(line), m_problem(problem) {}

    /// The children of an element, one after another.
    FiniteTimeAction* sequenceOf(XmlElement parent) {
        const std::optional<std::vector<FiniteTimeAction*>> steps = actionsOf(parent);
        if (!steps) {
            return nullptr;
        }
        // A lone child is returned without a Sequence around it, so a later test for a timed
        // action looks at that child itself.
        return steps->size() == 1 ? steps->front() : engine::create<Sequence>(*steps);
    }

    // Overwrites any earlier report; the first fault stands because callers give up as soon as
    // they get null.
    bool fail(XmlElement at, std::string problem) {
        m_line = at.line();
        m_problem = std::move(problem);
        return false;
    }

private:
    /// The actions of an element's children; nothing when one of them is wrong.
    std::optional<std::vector<FiniteTimeAction*>> actionsOf(XmlElement parent) {
        std::vector<FiniteTimeAction*> actions;
        for (XmlElement child : parent.children()) {
            FiniteTimeAction* made = action(child);
            if (!made) {
                return std::nullopt;
            }
            actions.push_back(made);
        }
        return actions;
    }

    // Reads one element completely. The attributes live on this call's stack, and the helpers
    // reach them through m_attributes.
    FiniteTimeAction* action(XmlElement element) {
        Attributes attributes;
        std::string problem;
        if (!attributes.read(element, m_parameters, problem)) {
            fail(element, problem);
            return nullptr;
        }
        m_element = element;
        m_attributes = &attributes;
        FiniteTimeAction* made = make(element);
        if (!made) {
            return nullptr;
        }
        // Making a composite runs this method for its children, which leaves both fields pointing
        // at a child and at attributes that are gone. They must be set back before eased reads
        // from them.
        m_element = element;
        m_attributes = &attributes;
        made = eased(made);
        if (made) {
            // This check has to come after make and eased, since both take attributes. A delay
            // with time="1" and to="5" is refused for its 'to', and a show with a time is refused
            // as well.
            if (const std::string* unknown = attributes.firstUntaken()) {
                fail(element, format("unknown attribute '%s' on %.*s", unknown->c_str(),
                                     static_cast<int>(element.name().size()), element.name().data()));
                return nullptr;
            }
        }
        return made;
    }

    // Elements that need no time are handled first, because everything below requires one. An
    // unknown name without a time is thus reported for the missing 'time', and as an unknown
    // effect once it has one.
    FiniteTimeAction* make(XmlElement element) {
        const std::string_view name = element.name();
        if (name == "sequence" || name == "spawn" || name == "repeat") {
            return composite(element);
        }
        if (name == "show") {
            return Show::create();
        }
        if (name == "hide") {
            return Hide::create();
        }
        if (name == "remove") {
            return RemoveSelf::create();
        }
        const std::optional<float> time = number("time");
        if (!time) {
            return nullptr;
        }
        if (name == "delay") {
            return DelayTime::create(*time);
        }
        if (name == "moveby" || name == "moveto" || name == "scaleby" || name == "scaleto" || name == "rotateby" ||
            name == "rotateto") {
            return motion(name, *time);
        }
        return look(element, *time);
    }

    /// Actions inside an action: one after another, side by side, or repeated.
    FiniteTimeAction* composite(XmlElement element) {
        const std::string_view name = element.name();
        std::optional<int32_t> times = 1;
        // The count must be taken before the children are read, as reading them redirects
        // m_attributes.
        if (name == "repeat" && !(times = integer("times"))) {
            return nullptr;
        }
        if (name == "spawn") {
            const std::optional<std::vector<FiniteTimeAction*>> parts = actionsOf(element);
            return parts ? engine::create<Spawn>(*parts) : nullptr;
        }
        FiniteTimeAction* steps = sequenceOf(element);
        if (!steps || name != "repeat") {
            return steps;
        }
        // A negative count becomes 0; cast directly, -1 would turn into 4294967295 repeats.
        return Repeat::create(steps, static_cast<uint32_t>(std::max(*times, 0)));
    }

    /// A move, scale or rotation, by an amount or to a value.
    FiniteTimeAction* motion(std::string_view name, float seconds) {
        // The end of the element's name also names its attribute: moveby reads 'by', moveto reads
        // 'to'.
        const bool by = name.ends_with("by");
        const char* amount = by ? "by" : "to";
        if (name.starts_with("move")) {
            const std::optional<Point> offset = value(amount, parsePair);
            if (!offset) {
                return nullptr;
            }
            // The two branches have different pointer types, so one is cast to the common base for
            // the conditional to compile.
            return by ? static_cast<FiniteTimeAction*>(MoveBy::create(seconds, *offset))
                      : MoveTo::create(seconds, *offset);
        }
        if (name.starts_with("scale")) {
            const std::optional<Point> scale = value(amount, parsePair);
            if (!scale) {
                return nullptr;
            }
            return by ? static_cast<FiniteTimeAction*>(ScaleBy::create(seconds, scale->x, scale->y))
                      : ScaleTo::create(seconds, scale->x, scale->y);
        }
        const std::optional<float> angle = value(amount, parseNumber);
        if (!angle) {
            return nullptr;
        }
        return by ? static_cast<FiniteTimeAction*>(RotateBy::create(seconds, *angle))
                  : RotateTo::create(seconds, *angle);
    }

    /// A fade, a tint or a blink; any other name is no effect.
    FiniteTimeAction* look(XmlElement element, float seconds) {
        const std::string_view name = element.name();
        if (name == "fadein") {
            return FadeIn::create(seconds);
        }
        if (name == "fadeout") {
            return FadeOut::create(seconds);
        }
        if (name == "fadeto") {
            const std::optional<int32_t> opacity = integer("to");
            // Clamped before the cast, which would otherwise wrap: 300 gives 255 here, not 44.
            return opacity ? FadeTo::create(seconds, static_cast<uint8_t>(std::clamp(*opacity, 0, 255))) : nullptr;
        }
        if (name == "tintto") {
            const std::optional<Color> colour = value("to", parseColor);
            return colour ? TintTo::create(seconds, colour->r, colour->g, colour->b) : nullptr;
        }
        if (name == "blink") {
            const std::optional<int32_t> times = integer("times");
            return times ? Blink::create(seconds, static_cast<uint32_t>(std::max(*times, 0))) : nullptr;
        }
        fail(element, format("unknown effect '%.*s'", static_cast<int>(name.size()), name.data()));
        return nullptr;
    }

    // Wraps an action in the ease its element asks for, or returns it unchanged. The attribute
    // 'rate' is taken for "in-out" alone, so action refuses it as unknown beside any other ease.
    FiniteTimeAction* eased(FiniteTimeAction* action) {
        const std::string* ease = m_attributes->take("ease");
        if (!ease) {
            return action;
        }
        auto* timed = dynamic_cast<ActionInterval*>(action);
        if (!timed) {
            fail(m_element, "only a timed action eases");
            return nullptr;
        }
        if (*ease == "in-out") {
            const std::optional<float> rate = number("rate");
            return rate ? EaseInOut::create(timed, *rate) : nullptr;
        }
        if (*ease == "sine-in-out") {
            return EaseSineInOut::create(timed);
        }
        if (*ease == "exponential-in") {
            return EaseExponentialIn::create(timed);
        }
        if (*ease == "back-out") {
            return EaseBackOut::create(timed);
        }
        fail(m_element, format("unknown ease '%s'", ease->c_str()));
        return nullptr;
    }

    // Takes a required attribute of the current element and parses it. The result has the parser's
    // own optional type, and an empty one means that the fault has been reported, so callers just
    // return null.
    template <class Parse>
    auto value(std::string_view name, Parse parse) -> decltype(parse(std::string_view())) {
        const std::string* text = m_attributes->take(name);
        if (!text) {
            fail(m_element, format("'%.*s' is missing", static_cast<int>(name.size()), name.data()));
            return std::nullopt;
        }
        auto parsed = parse(*text);
        if (!parsed) {
            fail(m_element,
                 format("bad value \"%s\" of '%.*s'", text->c_str(), static_cast<int>(name.size()), name.data()));
        }
        return parsed;
    }

    // For times and rates, where 0 passes and a negative value is a fault. Angles go through value
    // directly, since they may be negative.
    std::optional<float> number(std::string_view name) {
        const std::optional<float> parsed = value(name, parseNumber);
        if (parsed && *parsed < 0) {
            fail(m_element, "a time or a rate is never negative");
            return std::nullopt;
        }
        return parsed;
    }

    std::optional<int32_t> integer(std::string_view name) { return value(name, parseInteger); }

    const Parameters& m_parameters;
    int& m_line;
    std::string& m_problem;
    XmlElement m_element;
    // Points at a local of the running action call, so it is valid only while that element is
    // being read.
    Attributes* m_attributes = nullptr;
};

} // namespace

// Gives the whole effect, or null with the line and the problem filled in.
Action* readEffects(XmlElement play, const Parameters& parameters, int& line, std::string& problem) {
    EffectReader reader(parameters, line, problem);
    Attributes attributes;
    if (!attributes.read(play, parameters, problem)) {
        line = play.line();
        return nullptr;
    }
    // Refused here so that sequenceOf gets at least one action to build from.
    if (play.children().begin() == play.children().end()) {
        reader.fail(play, "an effect without actions");
        return nullptr;
    }
    FiniteTimeAction* steps = reader.sequenceOf(play);
    if (!steps) {
        return nullptr;
    }
    // These attributes belong to this function and not to the reader, so reading the children has
    // not disturbed them. Taking 'repeat' before the check keeps it from being reported as
    // unknown.
    const std::string* repeat = attributes.take("repeat");
    if (const std::string* unknown = attributes.firstUntaken()) {
        reader.fail(play, format("unknown attribute '%s' on play", unknown->c_str()));
        return nullptr;
    }
    if (!repeat) {
        return steps;
    }
    if (*repeat == "forever") {
        auto* timed = dynamic_cast<ActionInterval*>(steps);
        if (!timed) {
            reader.fail(play, "only a timed action repeats for ever");
            return nullptr;
        }
        return RepeatForever::create(timed);
    }
    const std::optional<int32_t> times = parseInteger(*repeat);
    // Unlike the repeat element, which turns a negative count into 0, play refuses it; 0 itself is
    // accepted.
    if (!times || *times < 0) {
        reader.fail(play, format("bad value \"%s\" of 'repeat'", repeat->c_str()));
        return nullptr;
    }
    return Repeat::create(steps, static_cast<uint32_t>(*times));
}

} // namespace engine::scenefile
