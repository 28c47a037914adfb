#pragma once

#include <string_view>

// Each line of `lines` (separated by '\n') as printLog prints it under `tag`, all in one write:
// for a block of status lines that would otherwise cost a write each. Console only.
void printLogLines(const char* tag, std::string_view lines);
