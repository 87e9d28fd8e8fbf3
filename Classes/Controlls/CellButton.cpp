/*
 * Shows a bag cell's picture and reports touches on it to two handlers. The item id, 0 for an
 * empty cell, is the shared state: swapItem changes it together with the picture, and the touch
 * methods pass it to the handlers. A touch is tested against the picture's own size.
 */
#include "Controlls/CellButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/TextureCache.h"
#include "ResourcesManager/UIResources.h"

CellButton* CellButton::create(const char* file, const Handler& began, const Handler& ended) {
    auto* cell = engine::make<CellButton>();
    return cell->initWithFile(file, began, ended) ? cell : nullptr;
}

// An unknown resource id becomes a null file, which initWithFile logs and refuses, so the result
// is null.
CellButton* CellButton::create(int uiResourceId, const Handler& began, const Handler& ended) {
    const UIResourceInfo_t* info =
        UIResources::sharedInstance()->getUIResourceWithID(static_cast<uint32_t>(uiResourceId));
    return create(info ? info->file.c_str() : nullptr, began, ended);
}

bool CellButton::initWithFile(const char* file, const Handler& began, const Handler& ended) {
    if (file == nullptr) {
        engine::log("CellButton::initWithFile: file should not null!");
        return false;
    }
    if (!Layer::init()) {
        return false;
    }
    // Kept so that swapItem can bring the cell's own picture back when the item is removed.
    m_file = file;
    m_began = began;
    m_ended = ended;
    m_picture = engine::Sprite::create(m_file);
    addChild(m_picture);
    setTouchEnabled(true);
    return true;
}

int CellButton::swapItem(int itemId) {
    const int previous = m_itemId;
    if (itemId == m_itemId) {
        return previous;
    }
    // Item 12 loads "item_12.png"; 0 loads the file the cell was created with.
    const std::string picture = itemId != 0 ? engine::format("item_%d.png", itemId) : m_file;
    if (engine::Texture* texture = engine::TextureCache::sharedTextureCache()->addImage(picture)) {
        m_picture->setTexture(texture);
        const engine::Size size = texture->getContentSize();
        // Item pictures may differ in size from the cell's, so the shown area is set anew; without
        // it the old rectangle would crop or overrun the new texture.
        m_picture->setTextureRect({0, 0, size.width, size.height});
    }
    m_itemId = itemId;
    return previous;
}

bool CellButton::appendItem(int itemId) {
    if (m_itemId != 0) {
        engine::log("The cell button is not empty.");
        return false;
    }
    swapItem(itemId);
    return true;
}

// The priority is the negated tag, so a tag of 130 registers at -130. The owner must set the tag
// before the cell registers.
void CellButton::registerWithTouchDispatcher() {
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, -getTag(), true);
}

bool CellButton::contains(const engine::Touch* touch) const {
    const engine::Size size = m_picture->getContentSize();
    const engine::Point at = m_picture->convertToNodeSpace(touch->getLocation());
    return engine::Rect{0, 0, size.width, size.height}.contains(at);
}

bool CellButton::ccTouchBegan(engine::Touch* touch) {
    if (!m_enabled || !contains(touch)) {
        return false;
    }
    m_inside = true;
    engine::log("%d", m_itemId);
    if (m_began) {
        m_began(this, m_itemId);
    }
    return true;
}

// Clearing m_inside makes sliding off report once per touch; sliding back on does not call the
// began handler again.
void CellButton::ccTouchMoved(engine::Touch* touch) {
    if (m_inside && !contains(touch)) {
        m_inside = false;
        if (m_ended) {
            m_ended(this, m_itemId);
        }
    }
}

void CellButton::ccTouchEnded(engine::Touch* /*touch*/) {
    if (m_ended) {
        m_ended(this, m_itemId);
    }
    m_inside = false;
}
