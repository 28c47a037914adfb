#include "record/RecordImage.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

using Json = RecordImage::Json;

// Each value is its kind's byte, then: a count (of fields, items or text bytes) for a
// container or a text, the field's key before each field's value, and the bytes of a
// number or a boolean. A count below 255 takes one byte, any other the marker byte and eight.
// A value of no JSON kind (binary) is laid out as one that never matches.
constexpr char kOpaque = static_cast<char>(0xff);
constexpr std::uint64_t kLongCount = 0xff;

// What a layout takes: only its length, to size the image once, then its bytes.
struct Measure {
    std::size_t size = 0;
    void put(const void*, std::size_t n) { size += n; }
    void put(char) { ++size; }
};

struct Fill {
    char* at;
    void put(const void* bytes, std::size_t n) {
        std::memcpy(at, bytes, n);
        at += n;
    }
    void put(char c) { *at++ = c; }
};

template <typename Out>
void layCount(Out& out, std::uint64_t n) {
    if (n < kLongCount) {
        out.put(static_cast<char>(n));
        return;
    }
    out.put(static_cast<char>(kLongCount));
    out.put(&n, sizeof n);
}

template <typename Out>
void layText(Out& out, const std::string& text) {
    layCount(out, text.size());
    out.put(text.data(), text.size());
}

template <typename Out, typename T>
void layNumber(Out& out, const T& value) {
    out.put(&value, sizeof value);
}

template <typename Out>
void lay(Out& out, const Json& value) {
    if (value.is_binary() || value.is_discarded()) {
        out.put(kOpaque);
        return;
    }
    out.put(static_cast<char>(value.type()));
    switch (value.type()) {
        case Json::value_t::object:
            layCount(out, value.size());
            for (const auto& [key, field] : value.get_ref<const Json::object_t&>()) {
                layText(out, key);
                lay(out, field);
            }
            break;
        case Json::value_t::array:
            layCount(out, value.size());
            for (const Json& item : value.get_ref<const Json::array_t&>()) lay(out, item);
            break;
        case Json::value_t::string:
            layText(out, value.get_ref<const std::string&>());
            break;
        case Json::value_t::boolean:
            out.put(static_cast<char>(value.get_ref<const Json::boolean_t&>()));
            break;
        case Json::value_t::number_integer:
            layNumber(out, value.get_ref<const Json::number_integer_t&>());
            break;
        case Json::value_t::number_unsigned:
            layNumber(out, value.get_ref<const Json::number_unsigned_t&>());
            break;
        case Json::value_t::number_float:
            layNumber(out, value.get_ref<const Json::number_float_t&>());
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
        if (!same(static_cast<char>(v.type()))) return false;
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
                return same(static_cast<char>(v.get_ref<const Json::boolean_t&>()));
            case Json::value_t::number_integer:
                return same(v.get_ref<const Json::number_integer_t&>());
            case Json::value_t::number_unsigned:
                return same(v.get_ref<const Json::number_unsigned_t&>());
            case Json::value_t::number_float:
                return same(v.get_ref<const Json::number_float_t&>());
            default:
                // Null: its kind is all there is (binary and discarded values never get here,
                // laid out as the marker no kind has).
                return true;
        }
    }

    bool atEnd() const { return at_ == end_; }

private:
    // Bytes, not values: a number matches only the very number imaged.
    bool same(const void* wanted, std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n || std::memcmp(at_, wanted, n) != 0) return false;
        at_ += n;
        return true;
    }
    template <typename T>
    bool same(const T& wanted) {
        return same(&wanted, sizeof wanted);
    }
    bool count(std::uint64_t n) {
        if (n < kLongCount) return same(static_cast<char>(n));
        return same(static_cast<char>(kLongCount)) && same(n);
    }
    bool text(const std::string& t) { return count(t.size()) && same(t.data(), t.size()); }

    const char* at_;
    const char* end_;
};

}  // namespace

void RecordImage::assign(const Json& record) {
    Measure measure;
    lay(measure, record);
    bytes_.resize(measure.size);
    Fill fill{bytes_.data()};
    lay(fill, record);
}

bool RecordImage::matches(const Json& record) const {
    Reader reader(bytes_);
    return reader.value(record) && reader.atEnd();
}
