// corvane: the game in a window, with its settings, assets and saves.

#include "Desktop/Host.h"
#include "Desktop/KeyMap.h"
#include "Desktop/Options.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "GameApplication.h"
#include "Platform/Settings.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kBadUse = 1;
constexpr int kNoDisplay = 2;
constexpr const char* kSettingsName = "settings.json";
/// Optional: keys that stand for further fingers, among the assets.
constexpr const char* kKeyMapName = "keys.map";

constexpr const char* kUsage = R"(usage: corvane [OPTION...]
  --settings FILE   the servers, ids and keys to play with (default: settings.json in the data folder)
  --assets DIR      the built assets (default: the assets folder beside the program's folder)
  --data-dir DIR    where saves go (default: $XDG_DATA_HOME/corvane)
  --size WxH        the window's size in pixels (default: 960x640)
  --help            this text
)";

int fail(const std::string& line) {
    std::fprintf(stderr, "corvane: %s\n", line.c_str());
    return kBadUse;
}

std::string defaultAssets(const char* program) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
    const std::filesystem::path base = error ? std::filesystem::path(program) : self;
    return (base.parent_path().parent_path() / "assets").string();
}

} // namespace

int main(int argc, char** argv) {
    std::string problem;
    const auto options = desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc), false, problem);
    if (!options) {
        return fail(problem + " (see --help)");
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    const std::string dataDir = options->dataDir.empty() ? desktop::defaultDataDir() : options->dataDir;
    const std::string settingsPath = options->settings.empty() ? dataDir + "/" + kSettingsName : options->settings;
    const std::string assets = options->assets.empty() ? defaultAssets(argv[0]) : options->assets;

    std::error_code error;
    if (!std::filesystem::is_regular_file(settingsPath, error)) {
        return fail("no settings file at " + settingsPath);
    }
    if (!std::filesystem::is_directory(assets, error)) {
        return fail("no asset folder at " + assets);
    }
    engine::FileUtils* files = engine::FileUtils::sharedInstance();
    files->setAssetRoot(assets);
    if (!files->setWritableRoot(dataDir)) {
        return fail("cannot make the data folder " + dataDir);
    }
    // The settings loader names the file and the fault in its own line.
    if (!platform::Settings::sharedSettings()->load(settingsPath)) {
        return kBadUse;
    }

    desktop::Host host(desktop::Host::Display::Window, options->size);
    if (!host.open()) {
        return kNoDisplay;
    }
    if (files->assetExists(kKeyMapName)) {
        if (const auto text = files->readAsset(kKeyMapName)) {
            if (auto keys = desktop::KeyMap::parse(*text, kKeyMapName)) {
                host.setKeyMap(std::move(*keys));
            }
        }
    }
    GameApplication application;
    if (!host.launch(application)) {
        return fail("the game refused to start");
    }
    host.run();
    return 0;
}
