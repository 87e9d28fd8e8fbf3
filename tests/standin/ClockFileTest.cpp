/*
 * Checks that an open ClockFile gives the time last written to its file without being opened
 * again, and that a missing or too short file gives no clock but a message naming the path.
 */
#include "Engine/Core/FileUtils.h"
#include "StandIn/ClockFile.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

void writeTime(const std::string& path, int64_t unixTime) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // Opening with in and out keeps an existing file's bytes in place, where out alone would empty
    // it. That mode fails on a missing file, so the first write creates it.
    if (!file) {
        file.open(path, std::ios::binary | std::ios::out);
    }
    char bytes[sizeof unixTime];
    std::memcpy(bytes, &unixTime, sizeof unixTime);
    file.write(bytes, sizeof bytes);
}

TEST(ClockFile, ReadsEachTimeTheStarterWrites) {
    TempFolder folder;
    const std::string path = folder.path() + "/clock";
    writeTime(path, 1'700'000'000);
    std::string problem;
    const std::unique_ptr<ClockFile> clock = ClockFile::open(path, problem);
    ASSERT_NE(clock, nullptr) << problem;
    EXPECT_EQ(clock->now(), 1'700'000'000);
    writeTime(path, 1'700'000'600);
    EXPECT_EQ(clock->now(), 1'700'000'600);
}

TEST(ClockFile, AMissingOrShortFileIsNoClock) {
    TempFolder folder;
    std::string problem;
    EXPECT_EQ(ClockFile::open(folder.path() + "/none", problem), nullptr);
    EXPECT_EQ(problem, "cannot open the clock file " + folder.path() + "/none");
    // Four bytes, fewer than the eight of an int64_t.
    ASSERT_TRUE(engine::writeFile(folder.path() + "/short", "1234"));
    EXPECT_EQ(ClockFile::open(folder.path() + "/short", problem), nullptr);
    EXPECT_EQ(problem, "the clock file " + folder.path() + "/short holds no time");
}

} // namespace
