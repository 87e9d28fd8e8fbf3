#pragma once

#include <stdexcept>
#include <string>

namespace assets {

/// A fault in a source file, reported as one line that names the file; the build goes on with the other sources.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace assets
