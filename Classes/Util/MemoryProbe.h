#pragma once

// What the memory overlay shows. The desktop build measures nothing, so both read 0.
double availableMemory();
double usedMemory();
