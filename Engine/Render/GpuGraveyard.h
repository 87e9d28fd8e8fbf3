#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// GL names whose owners died; the renderer deletes them at the next frame, in the context that made them.
struct DeadGpuName {
    uint32_t name = 0;
    uint32_t context = 0;
};

std::vector<DeadGpuName>& gpuGraveyard();

} // namespace engine
