/*
 * Reads a command line from left to right into a set of options, and works out the folder for
 * saves from the environment. The first bad argument ends the reading with an empty result and a
 * reason in one line. When an option that takes a value is repeated, the later value replaces the
 * earlier one.
 */
#include "Desktop/Options.h"

#include <cstdio>
#include <cstdlib>

namespace desktop {
namespace {

std::optional<engine::Size> parseSize(const std::string& text) {
    const size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const long width = std::strtol(text.c_str(), &end, 10);
    // The width has to end exactly at the cross: in `96ax640` strtol stops at index 2 while the
    // cross is at 3. A missing width, as in `x640`, passes here as 0 and is turned down by the
    // range check below.
    if (end != text.c_str() + cross) {
        return std::nullopt;
    }
    const long height = std::strtol(text.c_str() + cross + 1, &end, 10);
    // Both bounds are inclusive, from 320x240 to 8192x8192. A missing height reads as 0 and fails
    // here too.
    if (*end != '\0' || width < 320 || height < 240 || width > 8192 || height > 8192) {
        return std::nullopt;
    }
    return engine::Size(width, height);
}

} // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, bool takesScript, std::string& problem) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves `i` on to the value, so that the loop does not read it again as an option.
        // Whatever follows is taken: `--assets --help` names a folder called `--help`.
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                problem = argument + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--settings" || argument == "--assets" || argument == "--data-dir") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            (argument == "--settings" ? options.settings
             : argument == "--assets" ? options.assets
                                      : options.dataDir) = *text;
        } else if (argument == "--size") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            const auto size = parseSize(*text);
            if (!size) {
                problem = "--size takes WIDTHxHEIGHT, such as 1280x720, not " + *text;
                return std::nullopt;
            }
            options.size = *size;
        } else if (takesScript && argument == "--seed") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            char* end = nullptr;
            options.seed = std::strtoll(text->c_str(), &end, 10);
            // An empty text needs its own test, since strtoll then leaves `end` on the terminating
            // zero, just as after a good number.
            if (text->empty() || *end != '\0') {
                problem = "--seed takes a whole number, not " + *text;
                return std::nullopt;
            }
        } else if (takesScript && argument == "--start-time") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            int hours = -1;
            int minutes = -1;
            char tail = 0;
            // Exactly two fields must match: `12:00x` also fills `tail` and gives 3, while `12`
            // gives 1.
            if (std::sscanf(text->c_str(), "%d:%d%c", &hours, &minutes, &tail) != 2 || hours < 0 || hours > 23 ||
                minutes < 0 || minutes > 59) {
                problem = "--start-time takes HH:MM, such as 12:00, not " + *text;
                return std::nullopt;
            }
            // For example, 12:30 becomes 43200 + 1800 = 45000.
            options.startSecond = hours * 3600 + minutes * 60;
        } else if (takesScript && argument == "--new-roles") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            options.newRoles = *text;
        } else if (takesScript && argument == "--marks") {
            const std::string* text = value();
            if (!text) {
                return std::nullopt;
            }
            options.marks = *text;
        } else if (takesScript && options.script.empty() && (argument == "-" || argument[0] != '-')) {
            // Taken once only; a second script ends up as an unknown option.
            options.script = argument;
        } else {
            problem = "unknown option " + argument;
            return std::nullopt;
        }
    }
    if (takesScript && options.script.empty() && !options.help) {
        problem = "no script given (a file, or - for standard input)";
        return std::nullopt;
    }
    return options;
}

std::string defaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::string(data) + "/corvane";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/corvane";
    }
    return "corvane-data";
}

} // namespace desktop
