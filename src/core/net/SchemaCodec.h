#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Json.h"

// The message codec of the socket transport. Every body starts with the package record
// {type, session}: type (4 bytes, big-endian) names the message, 0 marks a response to the
// request sent under `session` (4 bytes, big-endian). The message record follows as JSON
// text. The message types are the server's; register them before use. Main thread only.
class SchemaCodec {
public:
    static constexpr uint32_t RESPONSE_TYPE = 0;
    static constexpr std::size_t kPackageSize = 8;

    struct Package {
        uint32_t type = 0;
        uint32_t session = 0;
        std::string name;  // the message's name; empty for a response
        Json message;
    };

    // False when the type is 0 or either is taken already.
    bool addType(uint32_t type, const std::string& name);
    std::optional<uint32_t> typeOf(const std::string& name) const;

    // Nothing for a name that has no type.
    std::optional<std::string> encode(const std::string& name, uint32_t session, const Json& message) const;
    static std::string encodeResponse(uint32_t session, const Json& message);
    // Nothing for a body that is too short, of an unknown type or whose message is not JSON.
    std::optional<Package> decode(std::string_view body) const;

private:
    static std::string package(uint32_t type, uint32_t session, const Json& message);

    std::map<uint32_t, std::string> names_;
    std::map<std::string, uint32_t> types_;
};
