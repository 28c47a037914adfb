/*
 * Pads names and values separately with leading spaces, so that a player's lines come close to the
 * byte length of the longest one.
 */
#include "phz/views/result/ScoreLines.h"

#include <cstddef>

namespace phz {
namespace {

constexpr std::size_t kValueWidth = 20;
constexpr std::size_t kGroup = 3;

std::string groups(std::size_t missing) {
    // The integer division drops the remainder: 14 missing bytes give 12 spaces, 2 give none.
    return std::string(missing / kGroup * kGroup, ' ');
}

std::size_t lengthOf(const ScoreLine& line) {
    return line.name.size() + line.value.size();
}

}  // namespace

std::vector<std::string> alignScoreLines(std::vector<ScoreLine> lines) {
    std::vector<std::string> out;
    if (lines.empty()) return out;
    std::size_t ref = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Strictly greater, so the first of several equally long lines is the reference.
        if (lengthOf(lines[i]) > lengthOf(lines[ref])) ref = i;
    }
    ScoreLine& reference = lines[ref];
    if (reference.value.size() < kValueWidth)
        reference.value = groups(kValueWidth - reference.value.size()) + reference.value;
    // Measured after the reference's own padding: a 7-byte name with a 6-byte value becomes 7 +
    // 18, a width of 25.
    const std::size_t width = lengthOf(reference);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ScoreLine& line = lines[i];
        if (i == ref || lengthOf(line) >= width) continue;
        if (line.name.size() < reference.name.size())
            line.name = groups(reference.name.size() - line.name.size()) + line.name;
        if (lengthOf(line) < width && line.value.size() < reference.value.size())
            line.value = groups(reference.value.size() - line.value.size()) + line.value;
    }
    for (const ScoreLine& line : lines) out.push_back(line.name + line.value);
    return out;
}

}  // namespace phz
