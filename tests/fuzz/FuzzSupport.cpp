/*
 * Quiets the log and gives the fuzzers real files: writeScratch builds its paths on scratch(),
 * whose first call makes a folder named after the process id, so that parallel runs stay apart.
 */
#include "tests/fuzz/FuzzSupport.h"

#include "Engine/Core/Log.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fuzz {

void silenceLog() {
    engine::setLogSink([](engine::LogKind, std::string_view) {});
}

std::string assets() {
    return ASSET_DIR;
}

namespace {

/// A folder removed with everything in it when the process ends.
struct Scratch {
    Scratch()
        : path((std::filesystem::temp_directory_path() / ("corvane-fuzz-" + std::to_string(::getpid()))).string()) {
        std::filesystem::create_directories(path);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        // With an error code, a failed removal is ignored instead of throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

} // namespace

const std::string& scratch() {
    static const Scratch folder;
    return folder.path;
}

std::string writeScratch(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = std::filesystem::path(scratch()) / name;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

} // namespace fuzz
