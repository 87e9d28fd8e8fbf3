/*
 * Searches a chat text for a fixed list of words after squeezing the blanks out of a private copy,
 * so the caller's text stays as it was. The match is a plain search for bytes anywhere in the
 * text.
 */
#include "Util/DirtyWordManager.h"

#include "Engine/Core/Immortal.h"
#include "Util/TextFunctions.h"

#include <array>
#include <string_view>

namespace {

constexpr size_t kCheckedBytes = 255;

constexpr std::array<std::string_view, 7> kForbiddenWords{"diaoyudao", "jiangeliedao", "钓鱼岛",  "尖隔列岛",
                                                          "尖阁列岛",  "间隔列岛",     "间阁列岛"};

} // namespace

DirtyWordManager* DirtyWordManager::sharedManager() {
    return &engine::initializedImmortal<DirtyWordManager>();
}

bool DirtyWordManager::isDirtyWord(const char* text) const {
    if (text == nullptr) {
        return false;
    }
    std::array<char, kCheckedBytes + 1> copy{};
    const std::string_view whole(text);
    // The copy is zero-filled and one byte longer than the limit, so it stays terminated even when
    // 255 bytes are taken, as trim_blank requires.
    whole.copy(copy.data(), kCheckedBytes);
    trim_blank(copy.data());
    const std::string_view squeezed(copy.data());
    for (const std::string_view word : kForbiddenWords) {
        if (squeezed.find(word) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}
