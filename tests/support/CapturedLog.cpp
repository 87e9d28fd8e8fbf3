/*
 * Takes over the engine's log sink while the object lives and stores each line, with those above
 * plain information also kept apart as problems. One mutex guards both lists, and readers get
 * copies.
 */
#include "tests/support/CapturedLog.h"

#include <algorithm>

CapturedLog::CapturedLog() {
    m_previous = engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
        if (kind != engine::LogKind::Info) {
            m_problems.emplace_back(line);
        }
    });
}

CapturedLog::~CapturedLog() {
    // Puts the earlier sink back, so nested captures must end in reverse order.
    engine::setLogSink(m_previous);
}

std::vector<std::string> CapturedLog::lines() const {
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<std::string> CapturedLog::problems() const {
    const std::lock_guard lock(m_mutex);
    return m_problems;
}

bool CapturedLog::contains(std::string_view text) const {
    // Searches a copy, so the lock is not held meanwhile.
    return std::ranges::any_of(lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void CapturedLog::clear() {
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
    m_problems.clear();
}
