#pragma once

#include "Engine/Core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// What `corvane` and `corvane-drive` are told on their command line.
struct Options {
    std::string settings;
    std::string assets;
    std::string dataDir;
    engine::Size size{960, 640};
    /// The driver's script and seed; the game takes neither.
    std::string script;
    std::optional<int64_t> seed;
    /// The driver's: the second of the day (UTC) at which the journey's clock starts today; the calendar's time when
    /// unset.
    std::optional<int> startSecond;
    /// What the driver's own server gives the roles made on it, a file it reads at start; empty for fresh roles.
    std::string newRoles;
    /// Where the players of one journey write the marks they pass and read each other's; the driver's alone.
    std::string marks;
    bool help = false;
};

/// Reads the options; on a bad one, `problem` says which, in one line.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, bool takesScript, std::string& problem);

/// Where saves go when no data folder is given: $XDG_DATA_HOME/corvane, or ~/.local/share/corvane.
std::string defaultDataDir();

} // namespace desktop
