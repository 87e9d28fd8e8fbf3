// A sprite sheet's description read from arbitrary bytes.

#include "Engine/Services/SpriteSheet.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input has no terminator, so the view takes its length from size. An empty input is
    // parsed like the others.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::SpriteSheet::parse(text, "fuzz/sheet.plist");
    return 0;
}
