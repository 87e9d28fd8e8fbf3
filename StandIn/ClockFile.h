#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// A clock that whoever started the servers moves: a file of one 64-bit count of Unix seconds, in this machine's
/// byte order, that the servers only read. The journey driver steps the game's time and keeps its server's here.
class ClockFile {
public:
    /// Maps the file; null, with `problem` set, when it is missing, shorter than eight bytes or cannot be mapped.
    static std::unique_ptr<ClockFile> open(const std::string& path, std::string& problem);
    ~ClockFile();
    ClockFile(const ClockFile&) = delete;
    ClockFile& operator=(const ClockFile&) = delete;

    /// The time the file holds now.
    int64_t now() const;

private:
    explicit ClockFile(void* mapping) : m_mapping(mapping) {}

    void* m_mapping;
};
