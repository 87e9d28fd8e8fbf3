#pragma once

#include "Controlls/KvTips.h"

#include <map>
#include <string>

/// A list of rewards by item id, in ascending id order, under a closing text.
class CommonTips : public KvTips {
public:
    static CommonTips* create() { return engine::create<CommonTips>(); }

    /// The title is not shown.
    void setContent(const char* title, const char* text, const std::map<int, std::string>& lines);
};
