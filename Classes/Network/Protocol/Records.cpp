/*
 * Reads a piece's washed attributes out of its fixed slots; the lookup by kind goes through the
 * filtered list, so a slot behind the first kind 0 is never matched.
 */
#include "Network/Protocol/Records.h"

std::vector<equipment_attach_attr_t> package_equipment_t::attachedAttributes() const {
    std::vector<equipment_attach_attr_t> counted;
    for (const equipment_attach_attr_t& pair : attached) {
        if (pair.type == 0) {
            break;
        }
        counted.push_back(pair);
    }
    return counted;
}

uint32_t package_equipment_t::attachedValue(uint32_t type) const {
    for (const equipment_attach_attr_t& pair : attachedAttributes()) {
        if (pair.type == type) {
            return pair.value;
        }
    }
    return 0;
}
