/*
 * Reads a folder's files into a map from relative path to bytes, and holds the helpers that check
 * and split such paths. Reading goes on past a file it cannot open and notes it as a problem,
 * while a folder that cannot be opened gives an empty tree.
 */
#include "tools/assets/SourceTree.h"

#include "Engine/Core/FileUtils.h"

#include <filesystem>

namespace assets {
namespace {

namespace fs = std::filesystem;

} // namespace

SourceTree SourceTree::read(const std::string& folder, std::vector<std::string>& problems) {
    SourceTree tree;
    std::error_code error;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::none, error);
    if (error) {
        problems.push_back(folder + ": cannot read the source folder (" + error.message() + ")");
        return tree;
    }
    for (auto end = fs::recursive_directory_iterator(); walk != end; walk.increment(error)) {
        if (error) {
            problems.push_back(folder + ": " + error.message());
            break;
        }
        const std::string name = walk->path().filename().string();
        // Editors' and systems' own files are no sources.
        if (!name.empty() && name[0] == '.') {
            if (walk->is_directory(error)) {
                // Keeps the walk out of a hidden folder; skipping its entry alone would still
                // bring in the files below it.
                walk.disable_recursion_pending();
            }
            continue;
        }
        if (!walk->is_regular_file(error)) {
            continue;
        }
        // Keys use '/' on every platform: with folder "art", the file "art/ui/a.svg" is stored as
        // "ui/a.svg".
        const std::string relative = walk->path().lexically_relative(folder).generic_string();
        std::optional<std::string> bytes = engine::readFile(walk->path().string());
        if (!bytes) {
            problems.push_back(relative + ": cannot be read");
            continue;
        }
        tree.m_files.emplace(relative, std::move(*bytes));
    }
    return tree;
}

// The pointer leads into the map, so it holds only as long as the tree does.
const std::string* SourceTree::find(const std::string& path) const {
    const auto found = m_files.find(path);
    return found == m_files.end() ? nullptr : &found->second;
}

bool staysInside(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    size_t start = 0;
    while (start <= name.size()) {
        // Without another '/', the part runs to the end and start then passes the size, which ends
        // the loop. "a//b" fails on its empty second part.
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = std::string_view(name).substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    // Refusing ':' also keeps out Windows drive names such as "C:". The cast stops UTF-8 bytes
    // above 127 from counting as negative and so as control characters.
    for (const char c : name) {
        // Control characters, '\' and '|' have no place in a game file's name; '|' separates names in the state.
        if (static_cast<unsigned char>(c) < ' ' || c == '\\' || c == '|' || c == ':') {
            return false;
        }
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // The slash is kept, so a file name can be appended directly.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace assets
