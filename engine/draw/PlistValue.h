#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

// One value of an XML property list (the format sprite-sheet and particle files use).
// Parsing outside text never throws: malformed input gives nothing and the caller
// logs once.
class PlistValue {
public:
    using Dict = std::map<std::string, PlistValue, std::less<>>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    explicit PlistValue(std::string s) : value_(std::move(s)) {}
    explicit PlistValue(double d) : value_(d) {}
    explicit PlistValue(bool b) : value_(b) {}
    explicit PlistValue(Dict d) : value_(std::make_shared<Dict>(std::move(d))) {}
    explicit PlistValue(Array a) : value_(std::make_shared<Array>(std::move(a))) {}

    // The document's top-level value, or nothing when the text is not a plist.
    static Result<PlistValue> parse(std::string_view xml);

    bool isDict() const { return std::holds_alternative<std::shared_ptr<Dict>>(value_); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(value_); }
    const Dict* dict() const;
    const Array* array() const;

    // Member of a dictionary, or nullptr when this is no dictionary or the key is absent.
    const PlistValue* find(std::string_view key) const;
    // Texts, numbers and flags convert into each other the way sprite-sheet tools
    // write them ("1", <integer>1</integer>, <true/>); anything else gives the fallback.
    std::string asString(std::string_view fallback = {}) const;
    double asNumber(double fallback = 0) const;
    bool asBool(bool fallback = false) const;

private:
    std::variant<std::monostate, std::string, double, bool, std::shared_ptr<Dict>, std::shared_ptr<Array>> value_;
};

}  // namespace eng
