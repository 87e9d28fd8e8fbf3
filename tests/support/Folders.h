#pragma once

#include <string>
#include <string_view>

namespace folders {

/// The repository's root.
std::string source();
/// The build that this test belongs to; its programs are in `bin`.
std::string build();
/// The built assets.
std::string assets();

} // namespace folders

/// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return m_path; }
    /// Writes a file, with the folders above it, and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string m_path;
};
