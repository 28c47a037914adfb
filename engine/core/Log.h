#pragma once

#include <string_view>

namespace eng {

// One line to the engine log (SDL's log, stderr on desktop). Any thread may call.
// Expected failures (a missing file, a bad image) are reported here once, then the caller
// goes on with an empty result.
void logInfo(std::string_view line);
void logError(std::string_view line);

}  // namespace eng
