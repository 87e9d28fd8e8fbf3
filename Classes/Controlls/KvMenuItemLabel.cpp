#include "Controlls/KvMenuItemLabel.h"

#include "Controlls/Underline.h"

void KvMenuItemLabel::draw(engine::DrawList& list, const engine::Transform& toWorld) {
    engine::Node* label = getLabel();
    if (m_underlined && label != nullptr && !getDisplayedText().empty()) {
        drawUnderline(list, toWorld, label->getPositionX(), label->getContentSize().width, kLineWidth,
                      label->getColor(), getOpacity());
    }
    MenuItemLabel::draw(list, toWorld);
}
