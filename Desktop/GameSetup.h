#pragma once

#include "Desktop/Options.h"

#include <optional>
#include <string>

namespace desktop {

class Host;

/// The folders and settings that both the game and the driver start from.
struct GameFolders {
    std::string settings;
    std::string assets;
    std::string data;
};

/// Fills in the defaults: settings in the data folder, assets beside the program's folder.
GameFolders foldersFor(const Options& options);
/// Points the engine at the folders and loads the settings; on failure, the line that says why, or an empty one
/// when the settings loader has said it already.
std::optional<std::string> prepareGame(const GameFolders& folders);
/// Gives the host the key map among the assets, when there is one.
void loadKeyMap(Host& host);

} // namespace desktop
