/*
 * Splits a query at & and = first and decodes the pieces afterwards, so an encoded %26 or %3D ends
 * up inside a name or value instead of cutting it.
 */
#include "peer/PeerForm.h"

namespace peer {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string PeerForm::decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A % without two hex digits after it is kept as it stands, so "100%" stays "100%", while
        // "%41" gives 4 * 16 + 1 = 65, the letter A.
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> PeerForm::parseQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> out;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view item = query.substr(0, amp);
        if (!item.empty()) {
            const std::size_t eq = item.find('=');
            // Cuts at the first = only: "a=b=c" gives "a" and "b=c", and a bare "a" gets an empty
            // value.
            out.emplace_back(decode(item.substr(0, eq)),
                             eq == std::string_view::npos ? std::string() : decode(item.substr(eq + 1)));
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return out;
}

}  // namespace peer
