/*
 * Hands out folder paths fixed when the tests are built, and makes temporary folders that delete
 * themselves.
 */
#include "tests/support/Folders.h"

#include "Engine/Core/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

std::string folders::source() {
    return SOURCE_DIR;
}

std::string folders::build() {
    return BUILD_DIR;
}

std::string folders::assets() {
    return ASSET_DIR;
}

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "corvane-XXXXXX") {
    // mkdtemp replaces the six X's inside m_path itself, so the path is final only after this
    // call.
    if (!mkdtemp(m_path.data())) {
        throw std::runtime_error("cannot create " + m_path);
    }
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = fs::path(m_path) / name;
    fs::create_directories(file.parent_path());
    if (!engine::writeFile(file, bytes)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}
