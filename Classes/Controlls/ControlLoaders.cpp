// Scene files may name the toolkit's touch sprites and buttons by class: the picture, priority and callback come
// from the file, and a button takes the file's picture as its normal one when it enters the stage.

#include "Controlls/BagItemButton.h"
#include "Controlls/KvBattleButton.h"
#include "Controlls/KvDownButton.h"
#include "Controlls/KvRollButton.h"
#include "Controlls/KvSpecialSelectButton.h"
#include "Controlls/KvToggleButton.h"
#include "Engine/SceneFiles/NodeLoader.h"

namespace {

template <class Control>
void registerControl(engine::NodeLoaderLibrary& library, const char* name) {
    library.registerNodeLoader(name, engine::NodeLoaderOf<Control>::loader());
}

[[maybe_unused]] const bool kRegistered = [] {
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::sharedLibrary();
    registerControl<KvBaseTouchSprite>(library, "KvBaseTouchSprite");
    registerControl<KvBaseButton>(library, "KvBaseButton");
    registerControl<KvButton>(library, "KvButton");
    registerControl<KvDownButton>(library, "KvDownButton");
    registerControl<KvScaleButton>(library, "KvScaleButton");
    registerControl<KvBattleButton>(library, "KvBattleButton");
    registerControl<KvRollButton>(library, "KvRollButton");
    registerControl<KvSelectButton>(library, "KvSelectButton");
    registerControl<KvSpecialSelectButton>(library, "KvSpecialSelectButton");
    registerControl<KvToggleButton>(library, "KvToggleButton");
    registerControl<BagItemButton>(library, "BagItemButton");
    return true;
}();

} // namespace
