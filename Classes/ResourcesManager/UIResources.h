#pragma once

#include "Engine/Core/Geometry.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Sprite;
}

/// Who places a fixed interface picture.
enum kUIResourceType : int32_t {
    kUIResourcePlaced = 0,
    kUIResourceBare = 1,
};

/// One fixed interface picture with its placement.
struct UIResourceInfo_t {
    uint32_t id = 0;
    std::string file;
    bool flipX = false;
    bool flipY = false;
    float scale = 1.0f;
    engine::Point position;
    engine::Point anchor{0.5f, 0.5f};
    kUIResourceType type = kUIResourcePlaced;
};

/// The fixed interface pictures by id: the battle's control buttons and the login backdrop.
class UIResources {
public:
    static UIResources* sharedInstance();
    static void purgeInstance();

    void initUIResources();
    /// Null, with a log line, for an unknown id.
    const UIResourceInfo_t* getUIResourceWithID(uint32_t id) const;
    /// A sprite of the picture, placed when the table places it; null for an unknown id.
    engine::Sprite* createUISpriteWithID(uint32_t id) const;
    void insertResouceInfo(uint32_t id, const std::string& file, engine::Point position, engine::Point anchor);

private:
    std::map<uint32_t, UIResourceInfo_t> m_resources;
};
