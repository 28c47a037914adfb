#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace peer {

// Reads what comes from outside the peer: scenario and TLS files, bodies clients send, HTTP
// commands. Files are read only when they are regular files of a bounded size (a FIFO or a
// device would block start-up or never end). JSON is read only up to a bounded nesting depth:
// the JSON library copies, compares and writes values recursively, so a deep text that loads
// would overflow the stack later, when a reply is built from it.
class PeerInput {
public:
    static constexpr int kMaxJsonDepth = 512;
    static constexpr std::size_t kMaxFileBytes = 64u * 1024 * 1024;
    // Delays in scenarios and fault commands: an hour at most, so sums of them stay in range.
    static constexpr int kMaxDelayMs = 3600 * 1000;

    // False (and `error` set) when the path is not a regular file, cannot be read or is larger
    // than kMaxFileBytes.
    static bool readRegularFile(const std::string& path, std::string& out, std::string* error = nullptr);
    // The value, or nothing (and `error` set) when the text is not JSON or nests deeper than
    // kMaxJsonDepth.
    static std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error = nullptr);
    // A JSON file read under both rules; nothing (and `error` set, naming the file) otherwise.
    static std::optional<nlohmann::json> readJsonFile(const std::string& path, std::string* error = nullptr);
    // The integer at `key` of the object, `fallback` when the key is absent; throws
    // std::invalid_argument naming the key when the value is not an integer from lo to hi
    // (never truncated).
    static int intField(const nlohmann::json& object, const char* key, int fallback, int lo, int hi);
    // The field as text: a text as it is, an integer as its digits (ids come both ways); empty
    // for anything else or no field.
    static std::string textField(const nlohmann::json& object, const char* key);
    // The field when it is a list, else a shared empty list.
    static const nlohmann::json& listField(const nlohmann::json& object, const char* key);
};

}  // namespace peer
