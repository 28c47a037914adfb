/*
 * Puts the running server's address into a reply text; each search resumes after the inserted
 * base, so a base containing the mark cannot loop forever.
 */
#include "peer/PeerHttpBase.h"

#include <string_view>

namespace peer {

std::string withHttpBase(std::string text, const std::string& base) {
    if (base.empty()) return text;
    const std::string_view mark = kHttpBaseMark;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + base.size())) {
        text.replace(at, mark.size(), base);
    }
    return text;
}

}  // namespace peer
