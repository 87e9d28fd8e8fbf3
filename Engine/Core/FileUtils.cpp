/*
 * Turns names into paths below the asset or the writable folder, and reads and writes whole files.
 * Both folders share pathInside, which answers a refused name with an empty path; assetExists and
 * readAsset then treat it like a missing file. readFile and writeFile take finished paths and do
 * not look at the folders.
 */
#include "Engine/Core/FileUtils.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string pathInside(const std::string& root, std::string_view name) {
    // Normalizing first lets "a/../b.png" pass as "b.png", while "a/../../b.png" becomes
    // "../b.png" and is refused by its first part.
    const fs::path relative = fs::path(name).lexically_normal();
    const bool leaves = relative.is_absolute() || (!relative.empty() && *relative.begin() == "..");
    // With an empty root the result would be relative to the current directory. A null character
    // would cut the name short in the system's file calls.
    if (root.empty() || leaves || name.find('\0') != std::string_view::npos) {
        return {};
    }
    return (root / relative).string();
}

} // namespace

FileUtils* FileUtils::sharedInstance() {
    return &immortal<FileUtils>();
}

bool FileUtils::setWritableRoot(std::string folder) {
    m_writableRoot = std::move(folder);
    std::error_code error;
    fs::create_directories(m_writableRoot, error);
    return !error;
}

std::string FileUtils::assetPath(std::string_view name) const {
    return pathInside(m_assetRoot, name);
}

std::string FileUtils::writablePath(std::string_view name) const {
    return pathInside(m_writableRoot, name);
}

bool FileUtils::assetExists(std::string_view name) const {
    std::error_code error;
    return fs::is_regular_file(assetPath(name), error);
}

std::optional<std::string> FileUtils::readAsset(std::string_view name) const {
    std::optional<std::string> bytes = readFile(assetPath(name));
    if (!bytes) {
        logBadAsset(name, "missing asset");
    }
    return bytes;
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fewer bytes than the size promised count as a failure. An empty file succeeds and gives an
    // empty string, not nullopt.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failed write may show only now and fail() must be asked
    // afterwards.
    file.close();
    return !file.fail();
}

} // namespace engine
