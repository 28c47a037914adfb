#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// Typed reads of one JSON object of an authored file. A field present with the wrong type or
// outside its range reads as absent and is recorded as a problem "<place>: field "<name>" ...",
// where the place names the file and the entry or record; nothing here throws on authored data.
class FieldReader {
public:
    // `object` must outlive the reader; a value that is not an object has no fields.
    FieldReader(const nlohmann::json& object, std::string place, std::vector<std::string>& problems);

    std::optional<std::string> text(const char* name);
    // An integer within [min, max]; fractions and numbers outside the range are refused.
    std::optional<int> integer(const char* name, int min, int max);
    std::optional<bool> flag(const char* name);
    // The field when it is an object (or a list), else null.
    const nlohmann::json* object(const char* name);
    const nlohmann::json* list(const char* name);
    // A text that is also a safe relative path (see ResourcePath).
    std::optional<std::string> path(const char* name);

    // Records that a field the entry needs is absent.
    void missing(const char* name);
    // Records a problem about the entry as a whole.
    void fault(const std::string& message);
    // No problem recorded by this reader so far.
    bool clean() const { return clean_; }
    const std::string& place() const { return place_; }

private:
    const nlohmann::json* find(const char* name) const;
    void wrong(const char* name, const std::string& what);

    const nlohmann::json& object_;
    std::string place_;
    std::vector<std::string>& problems_;
    bool clean_ = true;
};

}  // namespace assetgen
