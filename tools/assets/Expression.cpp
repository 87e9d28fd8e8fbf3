/*
 * Evaluates one small expression to the text that replaces it. evaluate cuts an optional number
 * format off the end and hands the rest to a recursive-descent Parser, which computes while it
 * reads and builds no tree. Intermediate results travel as Value, a text or a number, and become
 * text again through formatNumber or a checked printf pattern. Names are resolved by the caller's
 * lookup, and faults in the source leave as SourceError. Nothing is kept between calls: the random
 * functions seed a new generator from their arguments, so equal input gives equal output.
 */
#include "tools/assets/Expression.h"

#include "Engine/Core/Log.h"
#include "tools/assets/SourceError.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <variant>
#include <vector>

namespace assets {
namespace {

// Counts levels of both sum and unary, so a bracket or call costs two: 31 nested brackets reach
// exactly 64 and pass, the 32nd fails. A further minus sign costs one.
constexpr int kMaxDepth = 64;
// Bounds the width and precision a format may ask for: "9999999d" is short enough to pass
// validFormat but would print about ten million characters.
constexpr size_t kMaxFormattedLength = 256;
constexpr int kMaxRidgePeaks = 64;
constexpr double kMaxRidgeWidth = 8192;
// One point of a ridge line every few pixels is finer than the eye follows at the game's scale.
constexpr double kRidgeStep = 4;

/// A value is a text or a number; texts become numbers where arithmetic needs them.
struct Value {
    std::variant<std::string, double> content;

    // The whole text must be a number: "12px" leaves characters behind strtod and is refused. The
    // empty text needs its own test, because there strtod stops at the end as well. The finite
    // test refuses "inf", "nan" and overflows such as "1e999".
    double number() const {
        if (const double* value = std::get_if<double>(&content)) {
            return *value;
        }
        const std::string& text = std::get<std::string>(content);
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
            throw SourceError("'" + text + "' is not a number");
        }
        return value;
    }

    // Numbers take their shortest form here, which is what len counts and choose compares: 2.50
    // becomes "2.5".
    std::string text() const {
        if (const double* value = std::get_if<double>(&content)) {
            return Expression::formatNumber(*value);
        }
        return std::get<std::string>(content);
    }
};

/// A small deterministic generator, so that the same seed draws the same mountains on every machine.
class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : m_state(seed) {}

    // Returns a number from 0 up to but not including 1. The state moves on by a fixed step and a
    // copy of it is mixed, all in unsigned arithmetic that wraps by definition. The top 53 bits
    // fit a double exactly, so the division loses nothing.
    double next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    uint64_t m_state;
};

// Returns -1 for anything that is no hex digit. The cast to unsigned char matters because tolower
// is undefined for negative values, which bytes beyond ASCII may be.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Gives the channels as 0 to 255, in doubles so that mix can interpolate them. The short form uses
// each digit twice: #a0b reads like #aa00bb, so its first channel is 10 * 16 + 10 = 170.
std::array<double, 3> parseColour(const std::string& text) {
    const bool shortForm = text.size() == 4;
    if (text.empty() || text[0] != '#' || (text.size() != 7 && !shortForm)) {
        throw SourceError("'" + text + "' is not a colour like #a0b1c2");
    }
    std::array<double, 3> channels{};
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(text[shortForm ? 1 + i : 1 + 2 * i]);
        const int low = hexDigit(text[shortForm ? 1 + i : 2 + 2 * i]);
        if (high < 0 || low < 0) {
            throw SourceError("'" + text + "' is not a colour like #a0b1c2");
        }
        channels[i] = high * 16 + low;
    }
    return channels;
}

/// The characters of a UTF-8 text, each as its bytes; a broken sequence counts byte by byte.
std::vector<std::string> codePoints(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte tell the length. A stray continuation byte falls through
        // to 1, as does a sequence that is cut off or lacks its continuation bytes, so the loop
        // advances at least one byte each time and the pieces joined give the text back.
        size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xe ? 3 : lead >> 3 == 0x1e ? 4 : 1;
        if (i + length > text.size()) {
            length = 1;
        }
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) {
                length = 1;
                break;
            }
        }
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

/// A mountain range's outline across `width`, closed along the bottom edge at `height`. Peaks stand between `top`
/// and `bottom`; the outline wraps around, so that a backdrop layer tiles sideways without a seam.
std::string ridge(double seed, double width, double height, double top, double bottom, double peakCount) {
    // The width test is written as a negation so that NaN, for which every comparison is false, is
    // refused too.
    if (!(width > 0 && width <= kMaxRidgeWidth) || peakCount < 1 || peakCount > kMaxRidgePeaks) {
        throw SourceError("ridge needs a width up to 8192 and 1 to 64 peaks");
    }
    // The fraction is cut off after scaling, so seeds may differ by less than one: 1 gives 7936
    // and 1.5 gives 11895.
    SplitMix random(static_cast<uint64_t>(seed * 7919.0 + 17.0));
    struct Peak {
        // The centre and spread are lengths along the width, the height is a share of the full
        // rise, and skew divides the spread between the two slopes.
        double centre, height, spread, skew;
    };
    std::vector<Peak> peaks;
    // A fraction is dropped: 3.9 draws three peaks.
    const int count = static_cast<int>(peakCount);
    for (int i = 0; i < count; ++i) {
        const double slot = width / count;
        // A braced list is evaluated from left to right, so the draws go to centre, height, spread
        // and skew in that order. Reordering them, or adding a draw, changes the mountains of
        // existing seeds. The centre lies between 0.2 and 0.8 of its slot, which keeps neighbours
        // apart and in order.
        peaks.push_back({slot * (i + 0.2 + 0.6 * random.next()), 0.45 + 0.55 * random.next(),
                         slot * (0.7 + 0.8 * random.next()), 0.6 + 0.8 * random.next()});
    }
    std::array<double, 3> phases{random.next(), random.next(), random.next()};
    const double tau = 2 * std::numbers::pi;
    auto rise = [&](double x) {
        double best = 0;
        for (const Peak& peak : peaks) {
            double distance = std::fabs(x - peak.centre);
            // Takes the shorter way around the strip: with a width of 100 and a centre at 10, x =
            // 95 is 15 away, not 85.
            distance = std::min(distance, width - distance);
            // The two factors add up to 2, so skew leans a peak without changing its total
            // breadth: 0.6 on the left leaves 1.4 on the right.
            const double side = x < peak.centre ? peak.skew : 2 - peak.skew;
            const double reach = 1 - distance / (peak.spread * side);
            if (reach > 0) {
                // The highest peak wins instead of a sum, so overlapping peaks hide each other
                // like silhouettes. The exponent hollows the slope: halfway down, 0.5 becomes
                // about 0.38.
                best = std::max(best, peak.height * std::pow(reach, 1.4));
            }
        }
        // Small folds along the slopes, periodic in the width like the peaks.
        const double folds = 0.035 * std::sin(tau * (x / width * count * 3 + phases[0])) +
                             0.02 * std::sin(tau * (x / width * count * 7 + phases[1])) +
                             0.012 * std::sin(tau * (x / width * count * 13 + phases[2]));
        // The folds add or take up to 0.067, so without the clamp the outline could leave the band
        // between top and bottom.
        return std::clamp(best + folds, 0.0, 1.0);
    };
    std::string path = "M0," + Expression::formatNumber(height);
    // A width of 1920 gives 480 steps; the largest allowed width gives 2048, which bounds the
    // length of the path.
    const int steps = std::max(2, static_cast<int>(std::ceil(width / kRidgeStep)));
    for (int i = 0; i <= steps; ++i) {
        const double x = width * i / steps;
        // The last point reuses the height at 0, so both ends print the same y, free of rounding
        // differences. A rise of 1 lands on top and 0 on bottom: with 100 and 300, a rise of 0.5
        // gives 200.
        const double y = bottom - (bottom - top) * rise(i == steps ? 0 : x);
        path += " L" + Expression::formatNumber(x) + "," + Expression::formatNumber(y);
    }
    path += " L" + Expression::formatNumber(width) + "," + Expression::formatNumber(height) + " Z";
    return path;
}

// One method per level of precedence: sum calls product, product calls unary, unary calls primary,
// and primary returns to sum for brackets and arguments. They share the cursor m_position, which
// each leaves just behind what it consumed, or behind spaces skipped while looking for an
// operator.
class Parser {
public:
    Parser(std::string_view text, const Expression::Lookup& lookup) : m_text(text), m_lookup(lookup) {}

    // Insists that the whole text was used: "1 2" would otherwise quietly yield 1.
    Value parseAll() {
        Value value = sum();
        skipSpace();
        if (m_position != m_text.size()) {
            fail("unexpected '" + std::string(m_text.substr(m_position)) + "'");
        }
        return value;
    }

private:
    // Being noreturn, it may end functions such as primary and ofList that have no value to
    // return. The text it quotes lacks the format, which evaluate has already cut off.
    [[noreturn]] void fail(const std::string& problem) const {
        throw SourceError("in {{" + std::string(m_text) + "}}: " + problem);
    }

    void skipSpace() {
        while (m_position < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_position]))) {
            ++m_position;
        }
    }

    // Skips spaces even when it then returns false, so callers may test one character after
    // another.
    bool accept(char c) {
        skipSpace();
        if (m_position < m_text.size() && m_text[m_position] == c) {
            ++m_position;
            return true;
        }
        return false;
    }

    // Limits recursion, so that a long run of brackets or minus signs ends in a SourceError
    // instead of exhausting the stack. It must be a local of the recursing method, so that the
    // level is given back on return.
    struct DepthGuard {
        explicit DepthGuard(Parser& parser) : m_parser(parser) {
            if (++m_parser.m_depth > kMaxDepth) {
                m_parser.fail("nested too deeply");
            }
        }
        ~DepthGuard() { --m_parser.m_depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        Parser& m_parser;
    };

    // Groups from the left: 10 - 3 - 2 is 7 - 2 = 5. A lone operand passes through unconverted, so
    // '007' stays "007" while '007' + 0 becomes 7.
    Value sum() {
        const DepthGuard guard(*this);
        Value left = product();
        while (true) {
            if (accept('+')) {
                left = Value{left.number() + product().number()};
            } else if (accept('-')) {
                left = Value{left.number() - product().number()};
            } else {
                return left;
            }
        }
    }

    Value product() {
        Value left = unary();
        while (true) {
            if (accept('*')) {
                left = Value{left.number() * unary().number()};
            } else if (accept('/')) {
                const double divisor = unary().number();
                if (divisor == 0) {
                    fail("division by zero");
                }
                left = Value{left.number() / divisor};
            } else if (accept('%')) {
                const double divisor = unary().number();
                if (divisor == 0) {
                    fail("division by zero");
                }
                // The result takes the sign of the left side: -7 % 3 is -1. Fractions work too:
                // 5.5 % 2 is 1.5.
                left = Value{std::fmod(left.number(), divisor)};
            } else {
                return left;
            }
        }
    }

    // Binds tighter than the operators of product, so 2 * -3 needs no brackets. Repeated signs
    // recurse, and --3 is 3.
    Value unary() {
        const DepthGuard guard(*this);
        if (accept('-')) {
            return Value{-unary().number()};
        }
        return primary();
    }

    Value primary() {
        skipSpace();
        if (m_position >= m_text.size()) {
            fail("an expression ends too early");
        }
        const char c = m_text[m_position];
        if (accept('(')) {
            Value inner = sum();
            if (!accept(')')) {
                fail("')' is missing");
            }
            return inner;
        }
        if (c == '\'') {
            // There is no escape, so a quoted text cannot contain a quote; evaluate counts quotes
            // by the same rule when it looks for the format.
            const size_t end = m_text.find('\'', m_position + 1);
            if (end == std::string_view::npos) {
                fail("a quoted text is not closed");
            }
            std::string text(m_text.substr(m_position + 1, end - m_position - 1));
            m_position = end + 1;
            return Value{std::move(text)};
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            char* end = nullptr;
            // strtod needs a terminated string, which a view does not promise, hence the copy. It
            // takes as much as it can: 1e3 is 1000, while 1.2.3 stops after 1.2 and the remainder
            // is reported by whoever reads on.
            const std::string rest(m_text.substr(m_position));
            const double value = std::strtod(rest.c_str(), &end);
            if (end == rest.c_str()) {
                fail("a number is malformed");
            }
            m_position += static_cast<size_t>(end - rest.c_str());
            return Value{value};
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = m_position;
            while (m_position < m_text.size() &&
                   (std::isalnum(static_cast<unsigned char>(m_text[m_position])) || m_text[m_position] == '_')) {
                ++m_position;
            }
            const std::string_view name = m_text.substr(start, m_position - start);
            // Only the bracket makes a name a function, so a variable may be called min without
            // hiding min(...). Spaces before the bracket are allowed.
            if (accept('(')) {
                return call(name);
            }
            return Value{m_lookup(name)};
        }
        fail(std::string("unexpected '") + c + "'");
    }

    // Evaluates all arguments before the function is chosen, so pick and choose do not shield the
    // choices they leave out: pick(0, 1, 1/0) fails with a division by zero.
    Value call(std::string_view name) {
        std::vector<Value> arguments;
        if (!accept(')')) {
            do {
                arguments.push_back(sum());
            } while (accept(','));
            if (!accept(')')) {
                fail("')' is missing after the arguments of " + std::string(name));
            }
        }
        // These lists must agree with the branches behind them: ofList treats whatever is not min,
        // max or pick as choose, and ofTexts whatever is not len or char as mix. A new name needs
        // an entry here and a branch there.
        if (name == "min" || name == "max" || name == "pick" || name == "choose") {
            return ofList(name, arguments);
        }
        if (name == "len" || name == "char" || name == "mix") {
            return ofTexts(name, arguments);
        }
        return ofNumbers(name, arguments);
    }

    void need(std::string_view name, const std::vector<Value>& arguments, size_t count) const {
        if (arguments.size() != count) {
            fail(std::string(name) + " takes " + std::to_string(count) + " arguments");
        }
    }

    /// The functions that choose among their arguments.
    Value ofList(std::string_view name, const std::vector<Value>& arguments) const {
        if (name == "min" || name == "max") {
            if (arguments.empty()) {
                fail(std::string(name) + " needs arguments");
            }
            double result = arguments[0].number();
            for (size_t i = 1; i < arguments.size(); ++i) {
                const double other = arguments[i].number();
                result = name == "min" ? std::min(result, other) : std::max(result, other);
            }
            return Value{result};
        }
        if (name == "pick") {
            if (arguments.size() < 2) {
                fail("pick needs an index and at least one choice");
            }
            const double index = arguments[0].number();
            // The index counts from 0 and argument 0 is the index itself: pick(1, 'a', 'b') has
            // three arguments, allows 0 and 1, and returns argument 2, 'b'.
            if (index < 0 || index >= static_cast<double>(arguments.size() - 1) || index != std::floor(index)) {
                fail("pick has no choice " + Expression::formatNumber(index));
            }
            return arguments[static_cast<size_t>(index) + 1];
        }
        // A key plus whole pairs makes an odd count, at least 3.
        if (arguments.size() < 3 || arguments.size() % 2 == 0) {
            fail("choose needs a key and pairs of a case and its value");
        }
        // Cases are compared as texts, so the number 2.0 matches '2' but not '2.0'. The first
        // match wins, and there is no default: a key without a case is a fault.
        const std::string key = arguments[0].text();
        for (size_t i = 1; i + 1 < arguments.size(); i += 2) {
            if (arguments[i].text() == key) {
                return arguments[i + 1];
            }
        }
        fail("choose has no case '" + key + "'");
    }

    /// The functions of texts: a length, a character, a colour between two.
    Value ofTexts(std::string_view name, const std::vector<Value>& arguments) const {
        if (name == "len") {
            need(name, arguments, 1);
            return Value{static_cast<double>(codePoints(arguments[0].text()).size())};
        }
        if (name == "char") {
            need(name, arguments, 2);
            const std::vector<std::string> characters = codePoints(arguments[0].text());
            const double index = arguments[1].number();
            if (index < 0 || index != std::floor(index)) {
                fail("char needs a whole index from 0");
            }
            // Past the end there is no character, so that a template may draw more cells than a text has.
            return Value{index < static_cast<double>(characters.size()) ? characters[static_cast<size_t>(index)]
                                                                        : std::string()};
        }
        need(name, arguments, 3);
        const auto from = parseColour(arguments[0].text());
        const auto to = parseColour(arguments[1].text());
        // Outside 0 to 1 the nearer colour is returned, which also keeps each channel within two
        // hex digits. Halfway from #000 to #fff is 127.5, rounded to 128, so the result is
        // #808080.
        const double t = std::clamp(arguments[2].number(), 0.0, 1.0);
        std::string colour = "#";
        for (int i = 0; i < 3; ++i) {
            colour += engine::format("%02x", static_cast<int>(std::lround(from[i] + (to[i] - from[i]) * t)));
        }
        return Value{colour};
    }

    /// The functions of numbers; any other name is no function.
    Value ofNumbers(std::string_view name, const std::vector<Value>& arguments) const {
        // Does not check the index, so need must run before it.
        const auto number = [&](size_t index) { return arguments[index].number(); };
        if (name == "ridge") {
            need(name, arguments, 6);
            return Value{ridge(number(0), number(1), number(2), number(3), number(4), number(5))};
        }
        if (name == "rand") {
            need(name, arguments, 1);
            // A fresh generator for each call makes this a pure function of its argument: rand(5)
            // is the same wherever it stands, and varied values need varied arguments.
            return Value{SplitMix(static_cast<uint64_t>(number(0) * 104729.0 + 3.0)).next()};
        }
        need(name, arguments, 1);
        const double x = number(0);
        // Angles are given in degrees: sin(90) is 1.
        const double degrees = std::numbers::pi / 180;
        if (name == "floor") {
            return Value{std::floor(x)};
        }
        if (name == "ceil") {
            return Value{std::ceil(x)};
        }
        if (name == "round") {
            // Halves go away from zero: round(2.5) is 3 and round(-2.5) is -3.
            return Value{std::round(x)};
        }
        if (name == "abs") {
            return Value{std::fabs(x)};
        }
        if (name == "sqrt") {
            if (x < 0) {
                fail("sqrt of a negative number");
            }
            return Value{std::sqrt(x)};
        }
        if (name == "sin") {
            return Value{std::sin(x * degrees)};
        }
        if (name == "cos") {
            return Value{std::cos(x * degrees)};
        }
        fail("there is no function " + std::string(name));
    }

    std::string_view m_text;
    // Held by reference, as the text is held by view: both must outlive the parser, which evaluate
    // ensures by using it within a single statement.
    const Expression::Lookup& m_lookup;
    size_t m_position = 0;
    int m_depth = 0;
};

// Guards the pattern that evaluate passes to snprintf. A star would fetch a width from an argument
// that is not there, and a length modifier would clash with the "ll" added later, so neither is
// accepted.
bool validFormat(std::string_view format) {
    // Flags, width and precision, then one conversion for a number; nothing that could read further arguments.
    if (format.empty() || format.size() > 8) {
        return false;
    }
    const char conversion = format.back();
    if (conversion != 'd' && conversion != 'f' && conversion != 'x' && conversion != 'X' && conversion != 'g') {
        return false;
    }
    for (char c : format.substr(0, format.size() - 1)) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != ' ') {
            return false;
        }
    }
    return true;
}

} // namespace

std::string Expression::formatNumber(double value) {
    // Whole numbers print without a decimal point. The bound keeps the cast within long long, and
    // the cast also turns negative zero into 0.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return engine::format("%lld", static_cast<long long>(value));
    }
    // Keeps at most three decimals: 2.5 goes from "2.500" to "2.5". The stripping stops at the
    // point, so 10.0001 becomes "10" and not "1". A tiny negative such as -0.0004 ends as "-0",
    // which the return turns into "0".
    std::string text = engine::format("%.3f", value);
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// For example, "3*2:03d" splits into the body "3*2" and the format "03d" and gives "006". Without
// a format, or with nothing after the colon, the value is returned as its plain text.
std::string Expression::evaluate(std::string_view text, const Lookup& lookup) {
    std::string_view body = text;
    std::string_view format;
    // Quoted texts may hold a colon; the format follows the last colon outside them.
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            quoted = !quoted;
        } else if (text[i] == ':' && !quoted) {
            body = text.substr(0, i);
            format = text.substr(i + 1);
        }
    }
    const Value value = Parser(body, lookup).parseAll();
    if (format.empty()) {
        return value.text();
    }
    if (!validFormat(format)) {
        throw SourceError("'" + std::string(format) + "' is not a number format such as 02d or .2f");
    }
    const char conversion = format.back();
    const std::string flags(format.substr(0, format.size() - 1));
    std::string pattern = "%" + flags;
    // The pattern was checked above: flags, width and precision, and one conversion for the one argument.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    auto print = [&](auto number) {
        // This first pass only measures, so an excessive width is refused before memory is taken
        // for it.
        const int length = std::snprintf(nullptr, 0, pattern.c_str(), number);
        if (length < 0 || static_cast<size_t>(length) > kMaxFormattedLength) {
            throw SourceError("'" + std::string(format) + "' makes too long a text");
        }
        std::string printed(static_cast<size_t>(length), '\0');
        // The extra one is room for the terminator, which lands on the string's own closing null.
        std::snprintf(printed.data(), printed.size() + 1, pattern.c_str(), number);
        return printed;
    };
    if (conversion == 'd' || conversion == 'x' || conversion == 'X') {
        // The "ll" matches the long long argument: "02d" becomes "%02lld". The value is rounded,
        // not cut, so 2.5 prints as 03.
        pattern += std::string("ll") + conversion;
        return print(static_cast<long long>(std::llround(value.number())));
    }
    pattern += conversion;
    return print(value.number());
#pragma GCC diagnostic pop
}

} // namespace assets
