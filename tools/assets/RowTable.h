#pragma once

#include <string>

namespace assets {

/// Writes out a long regular table from its formula. A `.rows` source is the table's own XML in which an element
/// with `repeat="NAME" from="A" to="B"` stands for one copy per whole number from A to B, NAME holding it; every
/// attribute (and the bounds) may use "{{ }}" over the names of the repeats around it.
class RowTable {
public:
    /// The table's XML text. Throws SourceError naming the line of a fault.
    static std::string expand(const std::string& source);
};

} // namespace assets
