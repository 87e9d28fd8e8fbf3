/*
 * Builds a text field with up to two backgrounds and swaps them as the keyboard focus comes and
 * goes. The normal one is handed to init, the highlighted one is added here as a hidden child, and
 * focusChanged shows one or the other.
 */
#include "Controlls/KvEditBox.h"

#include "Engine/Scene/Scale9Sprite.h"

namespace {

constexpr int32_t kBackgroundZ = -1;

} // namespace

KvEditBox* KvEditBox::create(engine::Size size, engine::Scale9Sprite* normal, engine::Scale9Sprite* highlighted,
                             engine::Scale9Sprite* /*disabled*/) {
    auto* box = engine::make<KvEditBox>();
    if (!box->init(size, normal)) {
        return nullptr;
    }
    box->m_normal = normal;
    if (highlighted != nullptr) {
        box->m_highlighted = highlighted;
        highlighted->setAnchorPoint(engine::kAnchorCenter);
        // Given the field's size and centre, it covers the same area as the field when it is
        // shown.
        highlighted->setPreferredSize(size);
        highlighted->setPosition(size.center());
        highlighted->setVisible(false);
        box->addChild(highlighted, kBackgroundZ);
    }
    box->setFont("Arial", kFontSize);
    box->ignoreAnchorPointForPosition(false);
    box->setAnchorPoint(engine::kAnchorCenter);
    box->setPlaceholderFontColor(kPlaceholderColour);
    box->setFontColor(engine::kWhite);
    return box;
}

KvEditBox::~KvEditBox() = default;

engine::Scale9Sprite* KvEditBox::getNormalBackground() const {
    return m_normal;
}

engine::Scale9Sprite* KvEditBox::getHighlightedBackground() const {
    return m_highlighted;
}

void KvEditBox::focusChanged(bool focused) {
    // Without a highlighted background the normal one has to stay, or the focused field would have
    // none.
    if (!m_highlighted) {
        return;
    }
    m_highlighted->setVisible(focused);
    if (m_normal) {
        m_normal->setVisible(!focused);
    }
}
