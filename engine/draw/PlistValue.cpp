/*
 * Turns property-list XML into a tree of values and reads those values back with loose
 * conversions. Parsing loads the text with pugixml, finds the top element and converts it
 * recursively; one bad element anywhere fails the whole document, so a caller never gets a partial
 * tree. The readers never fail: a value of an unsuitable kind gives null or the caller's fallback.
 */
#include "engine/draw/PlistValue.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>

namespace eng {
namespace {

// Property lists nest only as deep as their authors make them; a bound keeps hostile
// input from exhausting the stack.
constexpr int kMaxDepth = 64;

// Skips leading blanks because from_chars does not, and it stops at the first character that
// cannot continue the number, so "\n 12 " gives 12. Empty or non-numeric text gives nothing.
// from_chars ignores the locale, so the decimal separator is always a point.
std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

std::optional<PlistValue> convert(const pugi::xml_node& node, int depth) {
    // The top value has depth 0, so 65 nested levels pass and a 66th fails the document.
    if (depth > kMaxDepth) return std::nullopt;
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        PlistValue::Dict dict;
        // Keys and values are siblings in a dict, so each round consumes a pair: a key element,
        // then the next element as its value. A value without a key before it, or a key with
        // nothing after it, is malformed.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0) return std::nullopt;
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
            if (!valueNode) return std::nullopt;
            auto value = convert(valueNode, depth + 1);
            if (!value) return std::nullopt;
            // A repeated key keeps its last value.
            dict.insert_or_assign(child.child_value(), std::move(*value));
            // Moves on to the value, so that the loop's own step lands on the next key; otherwise
            // the value would be taken for a key and rejected.
            child = valueNode;
        }
        return PlistValue(std::move(dict));
    }
    if (std::strcmp(name, "array") == 0) {
        PlistValue::Array array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            auto value = convert(child, depth + 1);
            if (!value) return std::nullopt;
            array.push_back(std::move(*value));
        }
        return PlistValue(std::move(array));
    }
    // Data and dates stay as their raw text; nothing is decoded here.
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "data") == 0 || std::strcmp(name, "date") == 0)
        return PlistValue(std::string(node.child_value()));
    if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0) {
        auto number = parseNumber(node.child_value());
        if (!number) return std::nullopt;
        return PlistValue(*number);
    }
    if (std::strcmp(name, "true") == 0) return PlistValue(true);
    if (std::strcmp(name, "false") == 0) return PlistValue(false);
    return std::nullopt;
}

}  // namespace

Result<PlistValue> PlistValue::parse(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return Failure{std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset)};
    pugi::xml_node root = doc.child("plist");
    // A document without the plist wrapper is accepted too, with its first element as the value.
    pugi::xml_node top = root ? root.first_child() : doc.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) return Failure{"no plist value"};
    if (std::optional<PlistValue> value = convert(top, 0)) return std::move(*value);
    return Failure{"not a plist: unknown or malformed element, or nested deeper than " + std::to_string(kMaxDepth)};
}

const PlistValue::Dict* PlistValue::dict() const {
    // get_if gives null for any other kind, so callers can test the pointer instead of asking for
    // the kind first. The container belongs to the value and is shared by its copies.
    auto p = std::get_if<std::shared_ptr<Dict>>(&value_);
    return p ? p->get() : nullptr;
}

const PlistValue::Array* PlistValue::array() const {
    auto p = std::get_if<std::shared_ptr<Array>>(&value_);
    return p ? p->get() : nullptr;
}

const PlistValue* PlistValue::find(std::string_view key) const {
    const Dict* d = dict();
    if (!d) return nullptr;
    auto it = d->find(key);
    // The pointer leads into the dictionary and is good only while that dictionary lives.
    return it == d->end() ? nullptr : &it->second;
}

std::string PlistValue::asString(std::string_view fallback) const {
    if (auto s = std::get_if<std::string>(&value_)) return *s;
    if (auto d = std::get_if<double>(&value_)) {
        // The shortest exact form of a double takes at most 24 characters, so 32 always suffice.
        // Whole numbers come out without a fraction: 1.0 becomes "1".
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return std::string(buffer, end);
    }
    if (auto b = std::get_if<bool>(&value_)) return *b ? "true" : "false";
    return std::string(fallback);
}

double PlistValue::asNumber(double fallback) const {
    if (auto d = std::get_if<double>(&value_)) return *d;
    if (auto b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    if (auto s = std::get_if<std::string>(&value_)) return parseNumber(*s).value_or(fallback);
    return fallback;
}

bool PlistValue::asBool(bool fallback) const {
    if (auto b = std::get_if<bool>(&value_)) return *b;
    if (auto d = std::get_if<double>(&value_)) return *d != 0;
    if (auto s = std::get_if<std::string>(&value_)) {
        // The words are tried before numbers and must match in case: "YES" is true, "2" is true as
        // a non-zero number, and "Yes" gives the fallback.
        if (*s == "true" || *s == "YES") return true;
        if (*s == "false" || *s == "NO") return false;
        if (auto n = parseNumber(*s)) return *n != 0;
    }
    return fallback;
}

}  // namespace eng
