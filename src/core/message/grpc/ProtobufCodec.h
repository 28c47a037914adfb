#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace google::protobuf {
class DescriptorPool;
class DynamicMessageFactory;
class Message;
}  // namespace google::protobuf

// Encodes and decodes protobuf messages by type name from compiled descriptor sets loaded
// at run time, so the client needs no generated classes for the server's schema.
// Records are JSON objects keyed by field name; only fields present on the wire appear in a
// decoded record, which is how callers tell an absent field from an empty one.
// Main thread only; failures are results, never exceptions.
class ProtobufCodec : public Service<ProtobufCodec> {
public:
    ProtobufCodec();
    ~ProtobufCodec();
    ProtobufCodec(const ProtobufCodec&) = delete;
    ProtobufCodec& operator=(const ProtobufCodec&) = delete;

    // Loads a serialized FileDescriptorSet (protoc --descriptor_set_out). Files already
    // known are skipped; false when the bytes do not parse or a file does not build.
    bool load(const std::string& bytes);
    bool hasType(const std::string& typeName) const;

    // Gives the wire bytes, or nothing for an unknown type or a record that does not fit it
    // (not an object, a value of the wrong kind). Names the message lacks are ignored.
    std::optional<std::string> encode(const std::string& typeName, const Json& record) const;
    // Gives the record, or nothing for an unknown type or bytes that do not parse.
    std::optional<Json> decode(const std::string& typeName, const std::string& bytes) const;

private:
    const google::protobuf::Message* prototype(const std::string& typeName) const;

    std::unique_ptr<google::protobuf::DescriptorPool> pool_;
    std::unique_ptr<google::protobuf::DynamicMessageFactory> factory_;
};
