#pragma once

#include <map>
#include <string>
#include <vector>

namespace assets {

/// Every file of the source folder, read once at the start, so that all jobs of a build see the same sources.
class SourceTree {
public:
    /// Reads the folder; files that cannot be read land in `problems` as lines naming them.
    static SourceTree read(const std::string& folder, std::vector<std::string>& problems);

    /// The file's text, or null. Paths are relative to the folder and use '/'.
    const std::string* find(const std::string& path) const;
    const std::map<std::string, std::string>& files() const { return m_files; }

private:
    std::map<std::string, std::string> m_files;
};

/// Whether a relative name stays inside the folder it is relative to: no root, no "..", no empty or odd parts.
bool staysInside(const std::string& name);

/// "a/b/c.svg" -> "a/b/"; "c.svg" -> "".
std::string folderOf(const std::string& path);

} // namespace assets
