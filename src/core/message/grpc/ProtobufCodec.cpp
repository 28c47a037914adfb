#include "core/message/grpc/ProtobufCodec.h"

#include <stdexcept>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include "core/Global.h"
#include "engine/core/Director.h"

namespace pb = google::protobuf;

namespace {

// A record value that does not fit its field aborts the encoding.
struct FieldMismatch {};

using FD = pb::FieldDescriptor;

void fillMessage(pb::Message& msg, const Json& record);

pb::Message* newNested(pb::Message& msg, const FD* field) {
    const pb::Reflection* r = msg.GetReflection();
    return field->is_repeated() ? r->AddMessage(&msg, field) : r->MutableMessage(&msg, field);
}

template <class T>
T numberOf(const Json& v) {
    if (v.is_boolean() || !v.is_number()) throw FieldMismatch{};
    return v.get<T>();
}

void setEnum(pb::Message& msg, const FD* field, const Json& v) {
    const pb::Reflection* r = msg.GetReflection();
    const pb::EnumValueDescriptor* e = v.is_string() ? field->enum_type()->FindValueByName(v.get<std::string>())
                                                     : field->enum_type()->FindValueByNumber(numberOf<int>(v));
    if (!e) throw FieldMismatch{};
    field->is_repeated() ? r->AddEnum(&msg, field, e) : r->SetEnum(&msg, field, e);
}

// Sets (or, for a repeated field, appends) one value.
void setValue(pb::Message& msg, const FD* field, const Json& v) {
    const pb::Reflection* r = msg.GetReflection();
    const bool rep = field->is_repeated();
#define PHZ_SET(Kind, T) rep ? r->Add##Kind(&msg, field, numberOf<T>(v)) : r->Set##Kind(&msg, field, numberOf<T>(v))
    switch (field->cpp_type()) {
        case FD::CPPTYPE_INT32:
            PHZ_SET(Int32, int32_t);
            break;
        case FD::CPPTYPE_INT64:
            PHZ_SET(Int64, int64_t);
            break;
        case FD::CPPTYPE_UINT32:
            PHZ_SET(UInt32, uint32_t);
            break;
        case FD::CPPTYPE_UINT64:
            PHZ_SET(UInt64, uint64_t);
            break;
        case FD::CPPTYPE_DOUBLE:
            PHZ_SET(Double, double);
            break;
        case FD::CPPTYPE_FLOAT:
            PHZ_SET(Float, float);
            break;
#undef PHZ_SET
        case FD::CPPTYPE_BOOL:
            if (!v.is_boolean()) throw FieldMismatch{};
            rep ? r->AddBool(&msg, field, v.get<bool>()) : r->SetBool(&msg, field, v.get<bool>());
            break;
        case FD::CPPTYPE_STRING:
            if (!v.is_string()) throw FieldMismatch{};
            rep ? r->AddString(&msg, field, v.get_ref<const std::string&>())
                : r->SetString(&msg, field, v.get_ref<const std::string&>());
            break;
        case FD::CPPTYPE_ENUM:
            setEnum(msg, field, v);
            break;
        case FD::CPPTYPE_MESSAGE:
            fillMessage(*newNested(msg, field), v);
            break;
    }
}

void setMapField(pb::Message& msg, const FD* field, const Json& v) {
    if (!v.is_object()) throw FieldMismatch{};
    const pb::Descriptor* entry = field->message_type();
    for (const auto& [key, value] : v.items()) {
        pb::Message* e = newNested(msg, field);
        const FD* keyField = entry->map_key();
        // Map keys travel as text in a record; numeric keys are read back from it.
        setValue(*e, keyField, keyField->cpp_type() == FD::CPPTYPE_STRING ? Json(key) : Json::parse(key));
        setValue(*e, entry->map_value(), value);
    }
}

void fillMessage(pb::Message& msg, const Json& record) {
    if (!record.is_object()) throw FieldMismatch{};
    const pb::Descriptor* d = msg.GetDescriptor();
    for (const auto& [name, value] : record.items()) {
        const FD* field = d->FindFieldByName(name);
        if (!field) field = d->FindFieldByCamelcaseName(name);
        if (!field || value.is_null()) continue;
        if (field->is_map()) {
            setMapField(msg, field, value);
        } else if (field->is_repeated()) {
            if (!value.is_array()) throw FieldMismatch{};
            for (const Json& item : value) setValue(msg, field, item);
        } else {
            setValue(msg, field, value);
        }
    }
}

Json recordOf(const pb::Message& msg);

Json valueOf(const pb::Message& msg, const FD* field, int index) {
    const pb::Reflection* r = msg.GetReflection();
    const bool rep = field->is_repeated();
#define PHZ_GET(Kind) Json(rep ? r->GetRepeated##Kind(msg, field, index) : r->Get##Kind(msg, field))
    switch (field->cpp_type()) {
        case FD::CPPTYPE_INT32:
            return PHZ_GET(Int32);
        case FD::CPPTYPE_INT64:
            return PHZ_GET(Int64);
        case FD::CPPTYPE_UINT32:
            return PHZ_GET(UInt32);
        case FD::CPPTYPE_UINT64:
            return PHZ_GET(UInt64);
        case FD::CPPTYPE_DOUBLE:
            return PHZ_GET(Double);
        case FD::CPPTYPE_FLOAT:
            return PHZ_GET(Float);
        case FD::CPPTYPE_BOOL:
            return PHZ_GET(Bool);
        case FD::CPPTYPE_STRING:
            return PHZ_GET(String);
#undef PHZ_GET
        case FD::CPPTYPE_ENUM:
            return Json((rep ? r->GetRepeatedEnum(msg, field, index) : r->GetEnum(msg, field))->name());
        case FD::CPPTYPE_MESSAGE:
            return recordOf(rep ? r->GetRepeatedMessage(msg, field, index) : r->GetMessage(msg, field));
    }
    return Json();
}

Json mapOf(const pb::Message& msg, const FD* field) {
    Json out = Json::object();
    const pb::Reflection* r = msg.GetReflection();
    for (int i = 0; i < r->FieldSize(msg, field); ++i) {
        const pb::Message& e = r->GetRepeatedMessage(msg, field, i);
        const Json key = valueOf(e, e.GetDescriptor()->map_key(), 0);
        out[key.is_string() ? key.get<std::string>() : key.dump()] = valueOf(e, e.GetDescriptor()->map_value(), 0);
    }
    return out;
}

Json recordOf(const pb::Message& msg) {
    Json out = Json::object();
    const pb::Reflection* r = msg.GetReflection();
    std::vector<const FD*> fields;
    r->ListFields(msg, &fields);
    for (const FD* field : fields) {
        if (field->is_map()) {
            out[field->name()] = mapOf(msg, field);
        } else if (field->is_repeated()) {
            Json list = Json::array();
            for (int i = 0; i < r->FieldSize(msg, field); ++i) list.push_back(valueOf(msg, field, i));
            out[field->name()] = std::move(list);
        } else {
            out[field->name()] = valueOf(msg, field, 0);
        }
    }
    return out;
}

}  // namespace

ProtobufCodec::ProtobufCodec()
    : pool_(std::make_unique<pb::DescriptorPool>()),
      factory_(std::make_unique<pb::DynamicMessageFactory>(pool_.get())) {}

ProtobufCodec::~ProtobufCodec() = default;

bool ProtobufCodec::load(const std::string& bytes) {
    pb::FileDescriptorSet set;
    if (!set.ParseFromString(bytes) || set.file_size() == 0) return false;
    for (const pb::FileDescriptorProto& file : set.file()) {
        if (pool_->FindFileByName(file.name())) continue;
        if (!pool_->BuildFile(file)) return false;
    }
    return true;
}

bool ProtobufCodec::hasType(const std::string& typeName) const {
    return pool_->FindMessageTypeByName(typeName) != nullptr;
}

const pb::Message* ProtobufCodec::prototype(const std::string& typeName) const {
    const pb::Descriptor* d = pool_->FindMessageTypeByName(typeName);
    return d ? factory_->GetPrototype(d) : nullptr;
}

std::optional<std::string> ProtobufCodec::encode(const std::string& typeName, const Json& record) const {
    const pb::Message* proto = prototype(typeName);
    if (!proto) return std::nullopt;
    std::unique_ptr<pb::Message> msg(proto->New());
    try {
        fillMessage(*msg, record);
    } catch (const FieldMismatch&) {
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    std::string out;
    if (!msg->SerializeToString(&out)) return std::nullopt;
    return out;
}

std::optional<Json> ProtobufCodec::decode(const std::string& typeName, const std::string& bytes) const {
    const pb::Message* proto = prototype(typeName);
    if (!proto) return std::nullopt;
    std::unique_ptr<pb::Message> msg(proto->New());
    if (!msg->ParseFromString(bytes)) return std::nullopt;
    return recordOf(*msg);
}
