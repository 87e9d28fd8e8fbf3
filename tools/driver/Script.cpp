/*
 * Turns a script's text into steps, one command to a line, and stops at the first bad line with
 * its number. Each line is split into words that remember whether they were quoted; the first
 * picks the kind of step, and a reader for that kind checks the others and fills the step in. The
 * readers return an empty string on success and the complaint otherwise. A repeat or when waits on
 * a stack until its end line and gathers the steps between as its body, so blocks can nest.
 */
#include "tools/driver/Script.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace drive {
namespace {

using Words = std::vector<std::pair<std::string, bool>>;

/// The words of a line: bare words, and quoted texts with \" and \\ inside.
std::optional<Words> words(std::string_view line, std::string& problem) {
    // The flag beside each word is true when it was quoted; the readers use it to tell the text
    // "5" from the number 5.
    Words found;
    size_t i = 0;
    while (i < line.size()) {
        // isspace is undefined for negative values, which bytes above 127 become where char is
        // signed; hence the cast.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '#') {
            // A # counts only where a word could begin: a#b stays one word, and inside quotes it
            // is plain text.
            break;
        } else if (line[i] == '"') {
            std::string text;
            ++i;
            while (i < line.size() && line[i] != '"') {
                // The character after a backslash is taken as it is, so \" does not close the text
                // and \n adds the letter n. A backslash that ends the line is kept, and the text
                // is then reported as unclosed.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                }
                text += line[i++];
            }
            if (i >= line.size()) {
                problem = "a text has no closing quote";
                return std::nullopt;
            }
            ++i;
            // An empty pair of quotes still yields a word, so the readers can tell an empty text
            // from a missing one.
            found.emplace_back(std::move(text), true);
        } else {
            const size_t start = i;
            // A quote ends a bare word too, so tap"OK" gives tap and the text OK.
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '"') {
                ++i;
            }
            found.emplace_back(std::string(line.substr(start, i - start)), false);
        }
    }
    return found;
}

std::optional<double> number(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The whole word must be used up: -4 and 1e3 are numbers, 12px is not. The empty word needs
    // its own test, because strtod stops at its terminator just as it does after a full number.
    if (word.empty() || *end != '\0') {
        return std::nullopt;
    }
    return value;
}

/// The words after a step's command, with those that are bare numbers read as numbers.
struct Arguments {
    // Both references belong to the caller, so an Arguments must not outlive the command and words
    // it was made from.
    const std::string& verb;
    const Words& rest;
    std::vector<double> numbers;

    Arguments(const std::string& command, const Words& words) : verb(command), rest(words) {
        for (const auto& [word, isText] : rest) {
            // Quoted numbers are left out. For 3 "4" there is one number against two words, and
            // allNumbers is false.
            if (const auto value = number(word); value && !isText) {
                numbers.push_back(*value);
            }
        }
    }

    // Also true when there are no words, so callers check the count as well before indexing.
    bool allNumbers() const { return numbers.size() == rest.size(); }
    /// Whether there is one word, and it is a quoted text.
    bool oneText() const { return rest.size() == 1 && rest[0].second; }
};

/// What a wait, gone or tap aims at: a text, a point, a member, a picture or a class.
std::string readTarget(Step& step, const Arguments& arguments) {
    const Words& rest = arguments.rest;
    const std::vector<double>& numbers = arguments.numbers;
    // The quoted form is tested first, so "@name" in quotes is a text and not a member. The class
    // name comes last and only for wait, where a bare number is refused.
    if (arguments.oneText()) {
        step.target = Step::Target::Text;
        step.text = rest[0].first;
    } else if (step.kind == Step::Kind::Tap && rest.size() == 2 && arguments.allNumbers()) {
        step.target = Step::Target::Point;
        step.x = numbers[0];
        step.y = numbers[1];
    } else if (rest.size() == 1 && rest[0].first.starts_with('@') && rest[0].first.size() > 1) {
        step.target = Step::Target::Member;
        step.text = rest[0].first.substr(1);
    } else if ((rest.size() == 2 || rest.size() == 4) && rest[0] == std::pair<std::string, bool>("picture", false) &&
               rest[1].second && numbers.size() == rest.size() - 2) {
        // Neither picture nor the quoted name adds a number, so two fewer numbers than words means
        // that whatever follows the name is numeric: picture "A" 10 20 has four words and two
        // numbers.
        step.target = Step::Target::Picture;
        step.text = rest[1].first;
        // Tells a picture sought anywhere from one given the point 0 0.
        step.atPoint = rest.size() == 4;
        if (step.atPoint) {
            step.x = numbers[0];
            step.y = numbers[1];
        }
    } else if (rest.size() == 1 && step.kind == Step::Kind::Wait && !arguments.allNumbers()) {
        step.target = Step::Target::ClassName;
        step.text = rest[0].first;
    } else {
        return arguments.verb + " takes a quoted text, @member" +
               (step.kind == Step::Kind::Tap    ? ", x y, or picture \"NAME\" [x y]"
                : step.kind == Step::Kind::Wait ? ", a class name, or picture \"NAME\" [x y]"
                                                : " or picture \"NAME\" [x y]");
    }
    return {};
}

std::string readTouch(Step& step, const Arguments& arguments) {
    // Three words, all numeric, guarantee the three entries read below.
    if (arguments.rest.size() != 3 || !arguments.allNumbers()) {
        return arguments.verb + " takes a finger, x and y";
    }
    // A fraction is cut off: finger 1.9 becomes 1.
    step.finger = static_cast<int>(arguments.numbers[0]);
    step.x = arguments.numbers[1];
    step.y = arguments.numbers[2];
    return {};
}

std::string readAmount(Step& step, const Arguments& arguments) {
    // The tests run in this order so that numbers[0] exists when it is compared. Zero is accepted.
    if (arguments.rest.size() != 1 || !arguments.allNumbers() || arguments.numbers[0] < 0) {
        return arguments.verb + " takes a number";
    }
    step.amount = arguments.numbers[0];
    return {};
}

/// The step's one word as its text, which may have to be quoted; the problem when there is no such word.
std::string readText(Step& step, const Arguments& arguments, bool quoted, std::string problem) {
    // Without `quoted` either form will do: shot home and shot "home" give the same text.
    if (arguments.rest.size() != 1 || (quoted && !arguments.rest[0].second)) {
        return problem;
    }
    step.text = arguments.rest[0].first;
    return {};
}

std::string readJourney(Step& step, const Arguments& arguments) {
    // An empty text is refused here, whereas readText lets one through.
    if (!arguments.oneText() || arguments.rest[0].first.empty()) {
        return arguments.verb + " takes a quoted journey";
    }
    step.text = arguments.rest[0].first;
    return {};
}

std::string readServer(Step& step, const Words& rest) {
    // The count is checked before rest[0] is touched, and a quoted "down" is refused.
    if (rest.size() != 1 || rest[0].second ||
        !std::set<std::string, std::less<>>{"down", "up", "refusing", "answering"}.contains(rest[0].first)) {
        return "server takes down, up, refusing or answering";
    }
    step.text = rest[0].first;
    return {};
}

std::string readWhen(Step& step, const Words& rest) {
    const bool picture =
        rest.size() == 2 && rest[0] == std::pair<std::string, bool>("picture", false) && rest[1].second;
    if (!picture && rest.size() != 1) {
        return "when takes a quoted text, a class name or picture \"NAME\"";
    }
    // The same field holds the count of a repeat.
    step.amount = 1;
    step.target = picture ? Step::Target::Picture : rest[0].second ? Step::Target::Text : Step::Target::ClassName;
    // The last word is the picture's name in the two-word form and the only word in the other.
    step.text = rest.back().first;
    return {};
}

std::string readRepeat(Step& step, const Words& rest) {
    // No count results from a missing, quoted or non-numeric first word; all three end in the same
    // complaint.
    const auto count = rest.empty() || rest[0].second ? std::nullopt : number(rest[0].first);
    const bool until = rest.size() >= 3 && rest[1] == std::pair<std::string, bool>("until", false);
    const bool picture =
        until && rest.size() == 4 && rest[2] == std::pair<std::string, bool>("picture", false) && rest[3].second;
    // Three shapes pass: a count alone, a count with until and one word, and a count with until,
    // picture and a quoted name. So in repeat 5 until picture, with no name after it, picture is
    // read as a class name. A count below 1 is refused.
    if (!count || *count < 1 || (rest.size() != 1 && !(until && (rest.size() == 3 || picture)))) {
        return "repeat takes a count and may add until with a quoted text, a class name or picture \"NAME\"";
    }
    step.amount = *count;
    if (picture) {
        step.target = Step::Target::Picture;
        step.text = rest[3].first;
    } else if (rest.size() == 3) {
        step.target = rest[2].second ? Step::Target::Text : Step::Target::ClassName;
        step.text = rest[2].first;
    }
    return {};
}

/// Fills the step from the words after its command; what is wrong with them, or nothing.
std::string readArguments(Step& step, const std::string& verb, const Words& rest) {
    const Arguments arguments(verb, rest);
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // new kind that lacks a case.
    switch (step.kind) {
    case Step::Kind::Wait:
    case Step::Kind::Gone:
    case Step::Kind::Tap:
        return readTarget(step, arguments);
    case Step::Kind::Down:
    case Step::Kind::Move:
    case Step::Kind::Up:
        return readTouch(step, arguments);
    case Step::Kind::Type:
    case Step::Kind::Compose:
        return readText(step, arguments, true, verb + " takes a quoted text");
    case Step::Kind::Shot:
        return readText(step, arguments, false, verb + " takes a file name");
    case Step::Kind::Seconds:
    case Step::Kind::Frames:
    case Step::Kind::Later:
    case Step::Kind::Monkey:
        return readAmount(step, arguments);
    case Step::Kind::Server:
        return readServer(step, rest);
    case Step::Kind::Elsewhere:
    case Step::Kind::Alongside:
        return readJourney(step, arguments);
    case Step::Kind::Repeat:
        return readRepeat(step, rest);
    case Step::Kind::When:
        return readWhen(step, rest);
    case Step::Kind::Mark:
    case Step::Kind::Await:
        return readText(step, arguments, true, verb + " takes a quoted text");
    case Step::Kind::Background:
    case Step::Kind::Foreground:
    case Step::Kind::Tree:
    case Step::Kind::Restart:
        return rest.empty() ? std::string() : verb + " takes nothing";
    }
    return {};
}

} // namespace

std::optional<std::vector<Step>> parseScript(std::string_view text, std::string& problem) {
    static const std::map<std::string_view, Step::Kind> kinds{
        {"wait", Step::Kind::Wait},
        {"gone", Step::Kind::Gone},
        {"tap", Step::Kind::Tap},
        {"down", Step::Kind::Down},
        {"move", Step::Kind::Move},
        {"up", Step::Kind::Up},
        {"type", Step::Kind::Type},
        {"compose", Step::Kind::Compose},
        {"seconds", Step::Kind::Seconds},
        {"frames", Step::Kind::Frames},
        {"later", Step::Kind::Later},
        {"background", Step::Kind::Background},
        {"foreground", Step::Kind::Foreground},
        {"shot", Step::Kind::Shot},
        {"tree", Step::Kind::Tree},
        {"server", Step::Kind::Server},
        {"elsewhere", Step::Kind::Elsewhere},
        {"alongside", Step::Kind::Alongside},
        {"repeat", Step::Kind::Repeat},
        {"when", Step::Kind::When},
        {"restart", Step::Kind::Restart},
        {"monkey", Step::Kind::Monkey},
        {"mark", Step::Kind::Mark},
        {"await", Step::Kind::Await},
    };
    std::vector<Step> steps;
    // The repeats and whens still open, innermost last; their steps go into their bodies.
    std::vector<Step> open;
    // Looked up afresh at each call, because the innermost block changes as blocks open and close;
    // the reference must not be kept across a change to `open`.
    const auto into = [&]() -> std::vector<Step>& { return open.empty() ? steps : open.back().body; };
    int lineNumber = 0;
    size_t start = 0;
    // The <= lets the last line be read without a newline after it. For "a\nb", of size 3, start
    // goes 0, 2, 4, and 4 ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Lines are counted from 1, blank ones and comments included, so the number matches what
        // an editor shows.
        const auto fail = [&](const std::string& why) {
            problem = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        std::string wordProblem;
        const auto found = words(line, wordProblem);
        if (!found) {
            return fail(wordProblem);
        }
        // Blank lines and comments have no words; skipping them makes front() valid below.
        if (found->empty()) {
            continue;
        }
        const auto& [verb, quoted] = found->front();
        // end is handled before the table because it makes no step of its own, it only closes one.
        if (verb == "end" && !quoted) {
            if (open.empty() || found->size() != 1) {
                return fail(open.empty() ? "end without a repeat" : "end takes nothing");
            }
            // The block is moved out before pop_back destroys it, and into() is called after the
            // pop, so it lands in the enclosing block's body, or in `steps` when it was outermost.
            // Calling into() earlier would name the block's own body.
            Step repeat = std::move(open.back());
            open.pop_back();
            into().push_back(std::move(repeat));
            continue;
        }
        const auto kind = kinds.find(verb);
        // A quoted word is no command even when its text is one, such as "tap".
        if (quoted || kind == kinds.end()) {
            return fail("no such command: " + verb);
        }
        Step step;
        step.kind = kind->second;
        step.line = lineNumber;
        const Words rest(found->begin() + 1, found->end());
        if (const std::string wrong = readArguments(step, verb, rest); !wrong.empty()) {
            return fail(wrong);
        }
        if (step.kind == Step::Kind::Repeat || step.kind == Step::Kind::When) {
            // Opened only once its arguments have passed; it reaches its parent at its end line,
            // with the body filled.
            open.push_back(std::move(step));
            continue;
        }
        into().push_back(std::move(step));
    }
    // Names the innermost open block by the line it began on, since the end of the text would not
    // show which one was left open.
    if (!open.empty()) {
        problem = "line " + std::to_string(open.back().line) + ": " +
                  (open.back().kind == Step::Kind::When ? "when" : "repeat") + " without an end";
        return std::nullopt;
    }
    return steps;
}

} // namespace drive
