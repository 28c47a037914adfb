#pragma once

#include <string>
#include <string_view>

// Turns the placeholders of club texts ("${clubAlias}" and the like) into the words this
// edition uses for a club, its owner, a room, a month card and a floor.
namespace eng {
class Node;
}

class ClubLocalize {
public:
    // One pass from left to right: "${" + ASCII letters and digits + "}" is replaced when the
    // word is an alias; any other placeholder stays, and a replacement is not scanned again.
    static std::string format(std::string_view text);
    // Formats in place, depth first, the text of every label and text widget and the text and
    // placeholder of every edit box in the node and its descendants.
    static void formatLabels(eng::Node& node);
    // The formatted text of a room status code; "未知错误: <code>" for a code outside the table.
    static std::string errorRoomText(int statusCode);
};
