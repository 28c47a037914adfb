#pragma once

#include <string>

namespace eng {
class Node;
}

// The mail screens' one way to write a label found by name under a node.
class MailText {
public:
    static void set(eng::Node* holder, const char* name, const std::string& text);
};
