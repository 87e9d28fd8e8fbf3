/*
 * Answers both memory questions with a constant zero and keeps no state.
 */
#include "Util/MemoryProbe.h"

double availableMemory() {
    return 0.0;
}

double usedMemory() {
    return 0.0;
}
