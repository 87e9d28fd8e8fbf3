#pragma once

#include "Engine/Scene/Layer.h"

#include <vector>

/// One page of four nodes in a row, without paging: the plain form of the paged strip.
class EnlistTable : public engine::Layer {
public:
    static constexpr size_t kPageSize = 4;
    static constexpr float kGap = 10;

    /// Null when it cannot be made.
    static EnlistTable* create(const std::vector<engine::Node*>& items);
    bool initByArray(const std::vector<engine::Node*>& items);
    /// Shows the page of the items (1-based, kept within the pages there are) in place of every child.
    void setTable(const std::vector<engine::Node*>& items, int* page);
};
