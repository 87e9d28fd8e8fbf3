/*
 * Registers each part with its owner on construction, so binding and the search for a missing
 * member follow the order of declaration.
 */
#include "Controlls/Panel.h"

PartSlot::PartSlot(PartOwner* owner, Need need) : m_need(need) {
    owner->m_parts.push_back(this);
}

void PartOwner::bindParts(engine::Bindings& scene) {
    for (PartSlot* part : m_parts) {
        part->take(scene);
    }
}

std::string PartOwner::missingPart() const {
    for (const PartSlot* part : m_parts) {
        if (std::string name = part->missing(); !name.empty()) {
            return name;
        }
    }
    return "";
}
