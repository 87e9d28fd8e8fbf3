#pragma once

#include <cstddef>
#include <string>

/// What a screen asks of the guided tutorial's driver about the step under way; without a driver no step is.
namespace tutorial_steps {

/// Whether the step and sub-step are the tutorial's current ones.
bool isCurrent(int step, int subStep);
/// The player did what the step's hint asked: the driver confirms it.
void confirm();
/// The hint text of one of the step's operations, or empty.
std::string operationText(int step, size_t index);

} // namespace tutorial_steps
