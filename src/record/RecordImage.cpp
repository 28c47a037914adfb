#include "record/RecordImage.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

using Json = RecordImage::Json;

// Each value is its kind's byte, then: a count (of fields, items or text bytes) for a
// container or a text, the field's key before each field's value, and the bytes of a
// number or a boolean. A value of no JSON kind (binary) is laid out as one that never matches.
constexpr char kOpaque = static_cast<char>(0xff);

template <typename T>
void put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void putText(std::string& out, const std::string& text) {
    put(out, static_cast<std::uint64_t>(text.size()));
    out += text;
}

void write(std::string& out, const Json& value) {
    if (value.is_binary() || value.is_discarded()) {
        out += kOpaque;
        return;
    }
    out += static_cast<char>(value.type());
    switch (value.type()) {
        case Json::value_t::object:
            put(out, static_cast<std::uint64_t>(value.size()));
            for (const auto& [key, field] : value.get_ref<const Json::object_t&>()) {
                putText(out, key);
                write(out, field);
            }
            break;
        case Json::value_t::array:
            put(out, static_cast<std::uint64_t>(value.size()));
            for (const Json& item : value.get_ref<const Json::array_t&>()) write(out, item);
            break;
        case Json::value_t::string:
            putText(out, value.get_ref<const std::string&>());
            break;
        case Json::value_t::boolean:
            put(out, value.get<bool>());
            break;
        case Json::value_t::number_integer:
            put(out, value.get<std::int64_t>());
            break;
        case Json::value_t::number_unsigned:
            put(out, value.get<std::uint64_t>());
            break;
        case Json::value_t::number_float:
            put(out, value.get<double>());
            break;
        default:
            break;
    }
}

// Reads the image from its front, each read checked against the bytes left.
class Reader {
public:
    explicit Reader(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    bool value(const Json& v) {
        if (at_ == end_ || *at_ != static_cast<char>(v.type())) return false;
        ++at_;
        switch (v.type()) {
            case Json::value_t::object: {
                const auto& fields = v.get_ref<const Json::object_t&>();
                if (!count(fields.size())) return false;
                for (const auto& [key, field] : fields) {
                    if (!text(key) || !value(field)) return false;
                }
                return true;
            }
            case Json::value_t::array: {
                const auto& items = v.get_ref<const Json::array_t&>();
                if (!count(items.size())) return false;
                for (const Json& item : items) {
                    if (!value(item)) return false;
                }
                return true;
            }
            case Json::value_t::string:
                return text(v.get_ref<const std::string&>());
            case Json::value_t::boolean:
                return same(v.get<bool>());
            case Json::value_t::number_integer:
                return same(v.get<std::int64_t>());
            case Json::value_t::number_unsigned:
                return same(v.get<std::uint64_t>());
            case Json::value_t::number_float:
                return same(v.get<double>());
            default:
                return true;
        }
    }

    bool atEnd() const { return at_ == end_; }

private:
    // Bytes, not values: a number matches only the very number imaged.
    template <typename T>
    bool same(const T& wanted) {
        if (static_cast<std::size_t>(end_ - at_) < sizeof wanted || std::memcmp(at_, &wanted, sizeof wanted) != 0)
            return false;
        at_ += sizeof wanted;
        return true;
    }
    bool count(std::size_t n) { return same(static_cast<std::uint64_t>(n)); }
    bool text(const std::string& t) {
        if (!count(t.size()) || static_cast<std::size_t>(end_ - at_) < t.size()) return false;
        if (std::memcmp(at_, t.data(), t.size()) != 0) return false;
        at_ += t.size();
        return true;
    }

    const char* at_;
    const char* end_;
};

}  // namespace

void RecordImage::assign(const Json& record) {
    bytes_.clear();
    write(bytes_, record);
}

bool RecordImage::matches(const Json& record) const {
    Reader reader(bytes_);
    return reader.value(record) && reader.atEnd();
}
