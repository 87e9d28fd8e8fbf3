// Runs every benchmark once and prints each figure as `name measured target`: the ratio of two benchmarks' times.
// With `--crowd-frame` it runs the crowd's frame alone and prints the CPU seconds of one frame, for figures that the
// whole game's benchmark measures against it.

#include "Engine/Core/Log.h"
#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

/// The crowd's benchmarks report milliseconds.
constexpr double kMillisecondsPerSecond = 1000;

std::vector<Figure>& figures() {
    static std::vector<Figure> list;
    return list;
}

/// Keeps each benchmark's CPU time per iteration and its counters, and shows nothing.
class Collector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
            } else {
                times[run.benchmark_name()] = run.GetAdjustedCPUTime();
                for (const auto& [name, counter] : run.counters) {
                    counters[run.benchmark_name() + "/" + name] = counter.value;
                }
            }
        }
    }
    std::map<std::string, double> times;
    std::map<std::string, double> counters;
};

} // namespace

bool addFigure(Figure figure) {
    figures().push_back(std::move(figure));
    return true;
}

/// The crowd's frame alone: its CPU seconds, or 1 when it was not measured.
int crowdFrameSeconds() {
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, "^crowdFrame$");
    const auto frame = collector.times.find("crowdFrame");
    if (frame == collector.times.end() || frame->second <= 0) {
        std::fprintf(stderr, "crowdFrame: not measured\n");
        return 1;
    }
    std::printf("%f\n", frame->second / kMillisecondsPerSecond);
    return 0;
}

int main(int argc, char** argv) {
    engine::setLogSink([](engine::LogKind, std::string_view) {});
    const bool crowdFrameOnly = argc == 2 && std::string(argv[1]) == "--crowd-frame";
    if (crowdFrameOnly) {
        argc = 1;
    }
    benchmark::Initialize(&argc, argv);
    if (crowdFrameOnly) {
        const int status = crowdFrameSeconds();
        benchmark::Shutdown();
        return status;
    }
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    int status = 0;
    for (const Figure& figure : figures()) {
        if (!figure.counter.empty()) {
            const auto value = collector.counters.find(figure.measured + "/" + figure.counter);
            if (value == collector.counters.end()) {
                std::fprintf(stderr, "%s: not measured\n", figure.name.c_str());
                status = 1;
            } else {
                std::printf("%s %.3g %g\n", figure.name.c_str(), value->second, figure.target);
            }
            continue;
        }
        const auto measured = collector.times.find(figure.measured);
        const auto against = collector.times.find(figure.against);
        if (measured == collector.times.end() || against == collector.times.end() || against->second <= 0) {
            std::fprintf(stderr, "%s: not measured\n", figure.name.c_str());
            status = 1;
            continue;
        }
        std::printf("%s %.3g %g\n", figure.name.c_str(),
                    (measured->second / figure.measuredItems) / (against->second / figure.againstItems), figure.target);
    }
    benchmark::Shutdown();
    return status;
}
