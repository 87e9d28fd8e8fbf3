#pragma once

#include "Engine/Core/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// Collects the engine's log for as long as it lives.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    std::vector<std::string> lines() const;
    /// The assertion and bad-asset lines.
    std::vector<std::string> problems() const;
    bool contains(std::string_view text) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_problems;
    engine::LogSink m_previous;
};
