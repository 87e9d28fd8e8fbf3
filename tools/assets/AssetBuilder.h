#pragma once

#include <string>
#include <vector>

namespace assets {

/// Turns the text sources of the asset folder into the files the game loads: SVG pictures and families of them
/// into PNG, sheets into a plist and its atlas, tunes into MP3, tables and scene files copied as they are.
/// Only jobs whose sources or library files changed run again, on several threads at once.
class AssetBuilder {
public:
    struct Report {
        int built = 0;
        int upToDate = 0;
        int removed = 0;
        /// One line per fault, each naming the source it lies in.
        std::vector<std::string> problems;

        bool succeeded() const { return problems.empty(); }
    };

    AssetBuilder(std::string sourceFolder, std::string outputFolder, int threads);

    Report run();

private:
    std::string m_sourceFolder;
    std::string m_outputFolder;
    int m_threads;
};

} // namespace assets
