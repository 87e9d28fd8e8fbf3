#pragma once

#include <string>
#include <string_view>

/// What the fuzzers share: a quiet log and a scratch folder for inputs that must be files.
namespace fuzz {

/// Sends the log nowhere, so that each input costs its parsing and not its printing.
void silenceLog();
/// The built assets of this build.
std::string assets();
/// A folder of the process's own, made on first use.
const std::string& scratch();
/// Writes the bytes under the scratch folder and returns the file's path.
std::string writeScratch(std::string_view name, std::string_view bytes);

} // namespace fuzz
