#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace peer {

// Reads what a client sends over HTTP the way a strict server does: percent-decoded query
// parameters in the order sent, as sent.
class PeerForm {
public:
    // "a=1&b=%E7%89%8C" -> {{"a","1"},{"b","牌"}}; "+" is a blank.
    static std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view query);
    static std::string decode(std::string_view text);
};

}  // namespace peer
