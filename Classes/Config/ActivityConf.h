/*
 * Holds the timed activities by id, each with its entry conditions, texts and the windows in which
 * it runs.
 */
#pragma once

#include "Config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

/// Dates as year x 10000 + month x 100 + day.
struct StartEndDate_t {
    // Joined this way, dates compare as plain integers: 20150307 is below 20150401.
    int start = 0;
    int end = 0;
};

/// Times of day as hour x 10000 + minute x 100 + second.
struct StartEndTime_t {
    int start = 0;
    int end = 0;
};

struct ActivityConf_t {
    int id = 0;
    int need_lv = 1;
    int need_vip = 0;
    std::string name;
    std::string prizes;
    std::string des;
    std::vector<StartEndDate_t> dates;
    std::vector<StartEndTime_t> times;
};

/// The timed activities by id.
class ActivityConf : public ConfigTable {
public:
    ActivityConf();

    // Null for an unknown id; a pointer it returns is good until clearRows.
    const ActivityConf_t* getActivityByID(int id) const;
    const std::map<int, ActivityConf_t>& activities() const { return m_activities; }

    // Adds its windows at the end of `list` and does not clear it first.
    static void decodeLimitDate(engine::XmlElement element, const char* name, std::vector<StartEndDate_t>& list);
    static void decodeLimitTime(engine::XmlElement element, const char* name, std::vector<StartEndTime_t>& list);

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_activities.clear(); }

    std::map<int, ActivityConf_t> m_activities;
};
