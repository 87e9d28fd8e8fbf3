/*
 * Reads the activities and packs their date and time windows into plain integers. Dates and times
 * share one decoder, as both come as groups of six numbers and both window types are a pair of
 * ints. An activity enters the map only after its numbers and texts have been read without a
 * failure.
 */
#include "Config/ActivityConf.h"

#include "Config/TableRow.h"

#include <array>

namespace {

constexpr int kGroup = 6;
constexpr int kMaxWindows = 16;

// Works in 64 bits, so that large numbers cannot overflow int before the result is narrowed. The
// numbers 2015, 3, 7 give 20150307, and 9, 30, 0 give 93000.
int joined(const int* three) {
    return wrapping(three[0] * int64_t{10000} + three[1] * int64_t{100} + three[2]);
}

/// Each window is six numbers, three for its start and three for its end; a group that starts with -1 ends them.
template <class Window>
void decodeWindows(engine::XmlElement element, const char* name, std::vector<Window>& list) {
    std::array<int, 100> numbers{};
    decode_limit_helper(numbers, element, name);
    // Sixteen windows of six reach index 95 at most, inside the 100 numbers. The window count is
    // tested first, so the -1 test stays in range too.
    for (int i = 0; i < kMaxWindows && numbers[i * kGroup] != -1; ++i) {
        const int* group = &numbers[i * kGroup];
        list.push_back({joined(group), joined(group + 3)});
    }
}

} // namespace

ActivityConf::ActivityConf()
    : ConfigTable("ActivityConf::loadFromFile xmlParseDoc activity_config.xml failded", kNoRootElement) {}

const ActivityConf_t* ActivityConf::getActivityByID(int id) const {
    const auto found = m_activities.find(id);
    return found == m_activities.end() ? nullptr : &found->second;
}

void ActivityConf::decodeLimitDate(engine::XmlElement element, const char* name, std::vector<StartEndDate_t>& list) {
    decodeWindows(element, name, list);
}

void ActivityConf::decodeLimitTime(engine::XmlElement element, const char* name, std::vector<StartEndTime_t>& list) {
    decodeWindows(element, name, list);
}

bool ActivityConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "activity")) {
        ActivityConf_t activity;
        TableRow row(element);
        row.required("id", activity.id)
            .optional("need_lv", activity.need_lv, 1)
            .optional("need_vip", activity.need_vip, 0);
        if (row.ok()) {
            decodeLimitDate(element, "start_end_date", activity.dates);
            decodeLimitTime(element, "start_end_time", activity.times);
        }
        row.requiredText("name", activity.name, 31)
            .requiredText("prizes", activity.prizes, 31)
            .requiredText("des", activity.des, 511);
        if (!row.ok()) {
            return false;
        }
        // The first activity of an id wins; a later one leaves the map as it was.
        m_activities.try_emplace(activity.id, std::move(activity));
    }
    return true;
}
