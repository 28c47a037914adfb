#pragma once

#include <string>
#include <vector>

namespace phz {

// One scoring line of a result: its name ("胡数:") and its value.
struct ScoreLine {
    std::string name;
    std::string value;
};

// Lines up a player's scoring lines in a monospaced column: widths are counted in UTF-8 bytes,
// so a Chinese character weighs three, and padding goes in groups of three spaces. The longest
// line is the reference; its value is padded towards 20 bytes, and the other lines pad their
// names and values towards the reference's. Gives each line as name followed by value.
std::vector<std::string> alignScoreLines(std::vector<ScoreLine> lines);

}  // namespace phz
