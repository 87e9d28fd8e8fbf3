// A scene file read from arbitrary bytes into nodes, with the game's own node kinds and the built assets behind it.

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Scene.h"
#include "Engine/SceneFiles/SceneReader.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    // The file under test sits beside the built assets' folders, so that what it names is found.
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::assets())) {
        std::filesystem::create_symlink(entry.path(), std::filesystem::path(fuzz::scratch()) / entry.path().filename());
    }
    engine::FileUtils::sharedInstance()->setAssetRoot(fuzz::scratch());
    engine::Director::sharedDirector()->runWithScene(engine::Scene::create());
    engine::Director::sharedDirector()->drawScene();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeScratch("fuzzed.ccbi", std::string_view(reinterpret_cast<const char*>(data), size));
    // The tree is held while it is drawn, since a tree may remove itself in its first frame.
    if (const engine::Retained<engine::Node> root = engine::SceneReader().readNodeGraphFromFile("fuzzed.ccbi")) {
        // A tree that reads must also draw.
        engine::Director::sharedDirector()->getRunningScene()->addChild(root);
        engine::Director::sharedDirector()->drawScene();
        root->removeFromParent();
    }
    engine::drainAutoreleasePool();
    return 0;
}
