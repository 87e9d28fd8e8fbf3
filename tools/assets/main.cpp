/*
 * Reads the command line, runs one asset build and turns its outcome into messages and an exit
 * status. Usage errors end with 2 before a build starts, while an exception or a report with
 * faults ends with EXIT_FAILURE. Problems go to standard error and the closing counts to standard
 * output.
 */
#include "tools/assets/AssetBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr const char* kUsage =
    "usage: corvane-assets [--jobs N] SOURCE_FOLDER OUTPUT_FOLDER\n"
    "Builds the game's pictures, sheets and sounds from their text sources, and copies its tables and scene files.\n"
    "Only what changed since the last build is made again.\n";

constexpr int kMaxJobs = 256;

} // namespace

int main(int argc, char** argv) {
    // hardware_concurrency gives 0 when the number is unknown, and a build needs at least one job.
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
        if (argument == "--jobs" || argument == "-j") {
            char* end = nullptr;
            // With no word after the option, strtol is not called and end stays null; the first
            // test below then decides before *end is read. "12x" stops at the x and is refused,
            // and an empty word gives 0, which is below the range.
            const long value = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : 0;
            if (i + 1 >= argc || *end != '\0' || value < 1 || value > kMaxJobs) {
                std::fputs("corvane-assets: --jobs needs a number from 1 to 256\n", stderr);
                return 2;
            }
            jobs = static_cast<int>(value);
            // Steps over the number, which would otherwise be taken for a folder.
            ++i;
        } else if (argument.starts_with("-")) {
            std::fprintf(stderr, "corvane-assets: unknown option %s (see --help)\n", argv[i]);
            return 2;
        } else {
            folders.emplace_back(argument);
        }
    }
    if (folders.size() != 2) {
        std::fputs("corvane-assets: give the source folder and the output folder (see --help)\n", stderr);
        return 2;
    }
    assets::AssetBuilder::Report report;
    try {
        report = assets::AssetBuilder(folders[0], folders[1], jobs).run();
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "corvane-assets: %s\n", fault.what());
        return EXIT_FAILURE;
    }
    for (const std::string& problem : report.problems) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    std::printf("assets: %d built, %d up to date, %d removed%s\n", report.built, report.upToDate, report.removed,
                report.succeeded() ? "" : ", with faults");
    return report.succeeded() ? EXIT_SUCCESS : EXIT_FAILURE;
}
