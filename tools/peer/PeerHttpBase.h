#pragma once

#include <string>

namespace peer {

// Replies name the peer's own HTTP side by this mark ("{http}/pictures/a.png"): its port is
// chosen when it starts, so a scenario cannot hold the address itself.
inline constexpr const char* kHttpBaseMark = "{http}";

// `text` with every mark replaced by `base` ("http://host:port"). With no HTTP side running
// (`base` empty) the marks stay, and a client takes such an address for what it is: no web
// address.
std::string withHttpBase(std::string text, const std::string& base);

}  // namespace peer
