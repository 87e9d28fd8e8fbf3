/*
 * Keeps a table of fixed interface pictures by id and makes sprites from it. initUIResources
 * writes the built-in rows, insertResouceInfo adds or replaces single ones, and
 * createUISpriteWithID looks a row up and creates the sprite. The type of a row decides whether
 * the sprite comes back already placed or is left for the caller to place.
 */
#include "ResourcesManager/UIResources.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"

#include <memory>

namespace {

std::unique_ptr<UIResources>& instance() {
    static std::unique_ptr<UIResources> table;
    return table;
}

} // namespace

UIResources* UIResources::sharedInstance() {
    // A reference to the holder itself, so the table made below stays for later calls.
    std::unique_ptr<UIResources>& table = instance();
    if (!table) {
        table = std::make_unique<UIResources>();
    }
    return table.get();
}

// Rows added through insertResouceInfo are lost too, and pointers from getUIResourceWithID dangle.
// The next sharedInstance call starts with an empty table.
void UIResources::purgeInstance() {
    instance().reset();
}

void UIResources::initUIResources() {
    // Buttons on the right are measured from the right edge, so the screen width must be set
    // before this runs. At a width of 960 the attack button lands at x = 960 - 100 = 860. The
    // positions are not recomputed if the width changes later.
    const float width = Global::_screen_width;
    // Has no anchor or flip fields. Built-in rows keep the defaults of UIResourceInfo_t: centred
    // anchor, no flip.
    struct Row {
        uint32_t id;
        const char* file;
        engine::Point position;
        float scale;
        kUIResourceType type;
    };
    // The battle's buttons come in pairs: the placed picture, then its pressed look placed by the button.
    const Row rows[] = {
        {10001, "login_bkg.png", {480, 320}, 1.0f, kUIResourcePlaced},
        {11001, "BattleUI/left-auto.png", {90, 90}, 1.0f, kUIResourceBare},
        {11002, "BattleUI/left-auto.png", {0, 0}, 1.0f, kUIResourceBare},
        {11003, "BattleUI/right-auto.png", {250, 90}, 1.0f, kUIResourceBare},
        {11004, "BattleUI/right-auto.png", {0, 0}, 1.0f, kUIResourceBare},
        {11005, "BattleUI/attack-auto.png", {width - 100, 100}, 1.0f, kUIResourceBare},
        {11006, "BattleUI/attack-auto.png", {0, 0}, 1.0f, kUIResourceBare},
        {11007, "BattleUI/jump-auto.png", {width - 78, 260}, 0.9f, kUIResourceBare},
        {11008, "BattleUI/jump-auto.png", {0, 0}, 0.9f, kUIResourceBare},
        {11009, "BattleUI/skill-null-auto.png", {width - 255, 82}, 1.0f, kUIResourceBare},
        {11010, "BattleUI/skill-null-hover.png", {0, 0}, 1.0f, kUIResourceBare},
        {11011, "BattleUI/rush-auto.png", {width - 215, 212}, 0.85f, kUIResourceBare},
        {11012, "BattleUI/rush-auto.png", {0, 0}, 0.85f, kUIResourceBare},
        {11013, "BattleUI/skill-null-auto.png", {width - 385, 82}, 1.0f, kUIResourceBare},
        {11014, "BattleUI/skill-null-hover.png", {0, 0}, 1.0f, kUIResourceBare},
    };
    for (const Row& row : rows) {
        UIResourceInfo_t info;
        info.id = row.id;
        info.file = row.file;
        info.position = row.position;
        info.scale = row.scale;
        info.type = row.type;
        // Running this again refreshes the built-in rows and overwrites any inserted row that uses
        // one of their ids.
        m_resources.insert_or_assign(row.id, info);
    }
}

const UIResourceInfo_t* UIResources::getUIResourceWithID(uint32_t id) const {
    const auto found = m_resources.find(id);
    if (found == m_resources.end()) {
        engine::log("can not find resource ID");
        return nullptr;
    }
    return &found->second;
}

engine::Sprite* UIResources::createUISpriteWithID(uint32_t id) const {
    const UIResourceInfo_t* info = getUIResourceWithID(id);
    if (!info) {
        return nullptr;
    }
    // The file name goes to Sprite::create, not to a sprite frame lookup, so these pictures need
    // no loaded sheet.
    engine::Sprite* sprite = engine::Sprite::create(info->file);
    // For a bare picture the position and scale stay in the record only. The caller reads them
    // with getUIResourceWithID, so the 0.9 of the jump button has no effect on the sprite made
    // here.
    if (sprite && info->type == kUIResourcePlaced) {
        sprite->setPosition(info->position);
        sprite->setAnchorPoint(info->anchor);
        sprite->setScale(info->scale);
        sprite->setFlipX(info->flipX);
        sprite->setFlipY(info->flipY);
    }
    return sprite;
}

// The type is left at its default, so an inserted picture is placed by createUISpriteWithID, at
// scale 1 and unflipped. An id already in the table is replaced, built-in rows included.
void UIResources::insertResouceInfo(uint32_t id, const std::string& file, engine::Point position,
                                    engine::Point anchor) {
    UIResourceInfo_t info;
    info.id = id;
    info.file = file;
    info.position = position;
    info.anchor = anchor;
    m_resources.insert_or_assign(id, info);
}
