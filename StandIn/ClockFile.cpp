#include "StandIn/ClockFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

std::unique_ptr<ClockFile> ClockFile::open(const std::string& path, std::string& problem) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        problem = "cannot open the clock file " + path;
        return nullptr;
    }
    struct stat status {};
    void* mapping = MAP_FAILED;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= static_cast<off_t>(sizeof(int64_t))) {
        mapping = mmap(nullptr, sizeof(int64_t), PROT_READ, MAP_SHARED, file, 0);
    }
    close(file);
    if (mapping == MAP_FAILED) {
        problem = "the clock file " + path + " holds no time";
        return nullptr;
    }
    return std::unique_ptr<ClockFile>(new ClockFile(mapping));
}

ClockFile::~ClockFile() {
    munmap(m_mapping, sizeof(int64_t));
}

int64_t ClockFile::now() const {
    // The writer stores the whole word at once; a read never sees half of an old and half of a new time.
    return std::atomic_ref<int64_t>(*static_cast<int64_t*>(m_mapping)).load(std::memory_order_acquire);
}
