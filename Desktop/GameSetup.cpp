/*
 * Prepares what the game needs before it starts. foldersFor turns the options into paths,
 * prepareGame checks them and hands them to the engine, and loadKeyMap then looks for the optional
 * key map. That order matters, because assets are looked up under the root that prepareGame sets.
 */
#include "Desktop/GameSetup.h"

#include "Desktop/Host.h"
#include "Desktop/KeyMap.h"
#include "Engine/Core/FileUtils.h"
#include "Platform/Settings.h"

#include <filesystem>

namespace desktop {
namespace {

constexpr const char* kSettingsName = "settings.json";
/// Optional: keys that stand for further fingers, among the assets.
constexpr const char* kKeyMapName = "keys.map";

std::string besideProgram(const char* folder) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
    // Two steps up leave the file name and its folder: a program at /x/bin/game looks in
    // /x/assets. If its own path cannot be read, the bare name is used, relative to the working
    // directory.
    return error ? std::string(folder) : (self.parent_path().parent_path() / folder).string();
}

} // namespace

GameFolders foldersFor(const Options& options) {
    GameFolders folders;
    folders.data = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    // Builds on folders.data, which therefore has to be filled in first.
    folders.settings = options.settings.empty() ? folders.data + "/" + kSettingsName : options.settings;
    folders.assets = options.assets.empty() ? besideProgram("assets") : options.assets;
    return folders;
}

std::optional<std::string> prepareGame(const GameFolders& folders) {
    std::error_code error;
    // Passing an error code makes these checks return false on a file system error instead of
    // throwing.
    if (!std::filesystem::is_regular_file(folders.settings, error)) {
        return "no settings file at " + folders.settings;
    }
    if (!std::filesystem::is_directory(folders.assets, error)) {
        return "no asset folder at " + folders.assets;
    }
    engine::FileUtils* files = engine::FileUtils::sharedInstance();
    files->setAssetRoot(folders.assets);
    if (!files->setWritableRoot(folders.data)) {
        return "cannot make the data folder " + folders.data;
    }
    // The settings loader names the file and the fault in a line of its own.
    if (!platform::Settings::sharedSettings()->load(folders.settings)) {
        // An empty string is still a failure: callers must test whether the optional holds a
        // value, not whether the text is empty.
        return std::string();
    }
    return std::nullopt;
}

void loadKeyMap(Host& host) {
    engine::FileUtils* files = engine::FileUtils::sharedInstance();
    if (!files->assetExists(kKeyMapName)) {
        return;
    }
    if (const auto text = files->readAsset(kKeyMapName)) {
        // A map that does not parse leaves the host's keys as they were, and the game starts all
        // the same.
        if (auto keys = KeyMap::parse(*text, kKeyMapName)) {
            host.setKeyMap(std::move(*keys));
        }
    }
}

} // namespace desktop
