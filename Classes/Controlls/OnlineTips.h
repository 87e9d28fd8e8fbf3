#pragma once

#include "Controlls/KvTips.h"

#include <string>
#include <utility>
#include <vector>

/// The tip of the online bonus: one line per reward, in the rewards' order, under "您将获得:".
class OnlineTips : public KvTips {
public:
    static OnlineTips* create() { return engine::create<OnlineTips>(); }

    /// Item id and text of each line.
    void setContent(const std::vector<std::pair<int, std::string>>& lines);
};
