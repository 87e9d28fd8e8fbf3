#pragma once

#include <cstdlib>
#include <string>

/// One figure of `./test bench`: the benchmark whose time is measured, the one it is measured against, and the
/// highest ratio that still meets the target. Times are the CPU time of the benchmark's thread, which other work on
/// the machine hardly changes.
struct Figure {
    std::string name;
    std::string measured;
    std::string against;
    double target;
    /// What each benchmark's time is divided by first: the work items one iteration handles.
    double measuredItems = 1;
    double againstItems = 1;
    /// When set, the figure is this counter of the measured benchmark, which worked out the ratio itself.
    std::string counter = {};
};

/// Adds a figure to those printed after the run.
bool addFigure(Figure figure);

/// The built assets of this build, or the folder that `CORVANE_BENCH_ASSETS` names: an older program measured
/// beside a newer one keeps to its own art.
inline const char* benchAssets() {
    const char* chosen = std::getenv("CORVANE_BENCH_ASSETS");
    return chosen && *chosen ? chosen : ASSET_DIR;
}
