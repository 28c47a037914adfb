#include "core/message/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/Global.h"
#include "record/BoundedJson.h"

namespace {

std::string libraryDump(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool isPlainByte(unsigned char c) {
    return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
}

// Eight bytes at a time: whether any of them is a control byte, not ASCII, a quote or a
// backslash. The additions stay inside each byte, so no byte disturbs its neighbour.
bool hasSpecialByte(uint64_t x) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighs = 0x8080808080808080ULL;
    const uint64_t low7 = x & ~kHighs;
    const uint64_t notAscii = (x | (low7 + kOnes)) & kHighs;        // >= 0x7f
    const uint64_t control = ~(low7 + kOnes * 0x60) & ~x & kHighs;  // < 0x20
    auto hasByte = [&](unsigned char v) {
        const uint64_t t = x ^ (kOnes * v);
        return (t - kOnes) & ~t & kHighs;
    };
    return (notAscii | control | hasByte('"') | hasByte('\\')) != 0;
}

// The first byte from `p` that plain text may not hold unescaped, or `end`.
const char* plainEnd(const char* p, const char* end) {
    while (end - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (hasSpecialByte(word)) break;
        p += 8;
    }
    while (p != end && isPlainByte(static_cast<unsigned char>(*p))) ++p;
    return p;
}

// Past one well-formed character of two to four bytes at `p` (the ranges of the Unicode
// standard's table of well-formed sequences, which the library's reader checks too), or
// nullptr when the bytes there are none.
const char* pastMultiByte(const char* p, const char* end) {
    auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p[i]); };
    auto in = [&](std::ptrdiff_t i, unsigned char lo, unsigned char hi) {
        return end - p > i && byte(i) >= lo && byte(i) <= hi;
    };
    const unsigned char lead = byte(0);
    if (lead >= 0xc2 && lead <= 0xdf) return in(1, 0x80, 0xbf) ? p + 2 : nullptr;
    if (lead >= 0xe0 && lead <= 0xef) {
        const unsigned char lo = lead == 0xe0 ? 0xa0 : 0x80;
        const unsigned char hi = lead == 0xed ? 0x9f : 0xbf;
        return in(1, lo, hi) && in(2, 0x80, 0xbf) ? p + 3 : nullptr;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        const unsigned char lo = lead == 0xf0 ? 0x90 : 0x80;
        const unsigned char hi = lead == 0xf4 ? 0x8f : 0xbf;
        return in(1, lo, hi) && in(2, 0x80, 0xbf) && in(3, 0x80, 0xbf) ? p + 4 : nullptr;
    }
    return nullptr;
}

bool isPlain(std::string_view text) {
    return plainEnd(text.data(), text.data() + text.size()) == text.data() + text.size();
}

void appendString(std::string_view text, std::string& out) {
    if (!isPlain(text)) {
        out += libraryDump(Json(std::string(text)), -1);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

template <class T>
void appendInteger(T number, std::string& out) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, end);
}

// What one dump writes into, and how far it may go.
struct Writer {
    int indent;
    std::string& out;
    const JsonText::Bounds* bounds = nullptr;

    bool full() const { return bounds && out.size() >= bounds->maxBytes; }
    bool hides(const std::string& key, int depth) const {
        return bounds && bounds->hide && bounds->hide(key, depth == 0);
    }
    void newLine(int depth) {
        const int levels = bounds ? std::min(depth, bounds->maxIndentLevels) : depth;
        out += '\n';
        out.append(static_cast<size_t>(indent) * static_cast<size_t>(levels), ' ');
    }
};

// False when the value holds something only the library writes (binary data).
bool write(const Json& value, Writer& w, int depth);

template <class Items, class Each>
bool writeContainer(const Items& items, char open, char close, Writer& w, int depth, Each each) {
    w.out += open;
    if (items.empty()) {
        w.out += close;
        return true;
    }
    bool first = true;
    for (auto it = items.begin(); it != items.end(); ++it) {
        // A bounded dump stops writing once it is full: its cost follows the bound, not the record.
        if (w.full()) return true;
        if (!first) w.out += ',';
        first = false;
        if (w.indent >= 0) w.newLine(depth + 1);
        if (!each(it)) return false;
    }
    if (w.indent >= 0) w.newLine(depth);
    w.out += close;
    return true;
}

bool write(const Json& value, Writer& w, int depth) {
    std::string& out = w.out;
    switch (value.type()) {
        case Json::value_t::object:
            return writeContainer(*value.get_ptr<const Json::object_t*>(), '{', '}', w, depth, [&](auto it) {
                appendString(it->first, out);
                out += w.indent >= 0 ? ": " : ":";
                if (!w.hides(it->first, depth)) return write(it->second, w, depth + 1);
                appendString(w.bounds->hidden, out);
                return true;
            });
        case Json::value_t::array:
            return writeContainer(*value.get_ptr<const Json::array_t*>(), '[', ']', w, depth,
                                  [&](auto it) { return write(*it, w, depth + 1); });
        case Json::value_t::string:
            appendString(*value.get_ptr<const std::string*>(), out);
            return true;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return true;
        case Json::value_t::number_integer:
            appendInteger(value.get<int64_t>(), out);
            return true;
        case Json::value_t::number_unsigned:
            appendInteger(value.get<uint64_t>(), out);
            return true;
        case Json::value_t::null:
            out += "null";
            return true;
        case Json::value_t::number_float:
        case Json::value_t::discarded:
            out += libraryDump(value, -1);
            return true;
        case Json::value_t::binary:
            return false;
    }
    return false;
}

// Reads the plain subset (objects, arrays, ASCII strings without escapes, integers,
// literals); false as soon as the text leaves it, and then the library reads it all.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool document(Json& out) {
        skipSpace();
        if (!value(out, 0)) return false;
        skipSpace();
        return p_ == end_;
    }

private:
    // Deeper texts go to the library's reader, which does not recurse and bounds the depth.
    static constexpr int kMaxDepth = 64;

    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool take(char c) {
        skipSpace();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        skipSpace();
        return true;
    }
    bool peek(char c) const { return p_ != end_ && *p_ == c; }

    bool value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return depth < kMaxDepth && object(out, depth);
            case '[':
                return depth < kMaxDepth && array(out, depth);
            case '"': {
                std::string text;
                if (!string(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                return literal("true", Json(true), out);
            case 'f':
                return literal("false", Json(false), out);
            case 'n':
                return literal("null", Json(), out);
            default:
                return number(out);
        }
    }

    bool object(Json& out, int depth) {
        ++p_;
        out = Json::object();
        skipSpace();
        if (peek('}')) {
            ++p_;
            return true;
        }
        auto& fields = out.get_ref<Json::object_t&>();
        std::string key;
        do {
            if (!string(key) || !take(':')) return false;
            // Written records come with their keys in order (the library writes them so): each
            // goes in at the end without a search. A repeated key keeps its last value, as the
            // library's reader does.
            if (!value(fields.emplace_hint(fields.end(), key, nullptr)->second, depth + 1)) return false;
        } while (take(','));
        return take('}');
    }

    bool array(Json& out, int depth) {
        ++p_;
        out = Json::array();
        skipSpace();
        if (peek(']')) {
            ++p_;
            return true;
        }
        do {
            out.push_back(Json());
            if (!value(out.back(), depth + 1)) return false;
        } while (take(','));
        return take(']');
    }

    // Text without escapes; well-formed UTF-8 is taken as it stands, as the library does
    // (records carry Chinese names and texts).
    bool string(std::string& out) {
        if (!peek('"')) return false;
        const char* start = ++p_;
        while (true) {
            p_ = plainEnd(p_, end_);
            if (p_ == end_) return false;
            if (*p_ == '"') break;
            p_ = pastMultiByte(p_, end_);
            if (!p_) return false;
        }
        out.assign(start, p_);
        ++p_;
        return true;
    }

    bool literal(std::string_view word, Json value, Json& out) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        out = std::move(value);
        return true;
    }

    // Integers only: fractions and exponents are read by the library, whose conversion
    // decides their exact value.
    bool number(Json& out) {
        const char* start = p_;
        const bool negative = peek('-');
        if (negative) ++p_;
        if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ != end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E' || (*p_ >= '0' && *p_ <= '9'))) return false;
        // Like the library: negative numbers are signed, the others unsigned.
        if (negative) {
            int64_t n = 0;
            auto [end, ec] = std::from_chars(start, p_, n);
            if (ec != std::errc() || end != p_) return false;
            out = n;
        } else {
            uint64_t n = 0;
            auto [end, ec] = std::from_chars(start, p_, n);
            if (ec != std::errc() || end != p_) return false;
            out = n;
        }
        return true;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

Json JsonText::parse(std::string_view text) {
    Json out;
    if (PlainReader(text).document(out)) return out;
    bool tooDeep = false;
    out = BoundedJson::parse(text, &tooDeep);
    // Said once here, so every caller's own "does not parse" path needs no word of its own.
    if (tooDeep)
        printLog("JsonText", "record of %zu bytes refused: nested deeper than %d levels", text.size(),
                 BoundedJson::kMaxDepth);
    return out;
}

std::string JsonText::dump(const Json& value, int indent) {
    std::string out;
    out.reserve(256);
    Writer w{indent, out};
    if (!write(value, w, 0)) return libraryDump(value, indent);
    return out;
}

std::string JsonText::dump(const Json& value, int indent, const Bounds& bounds) {
    std::string out;
    Writer w{indent, out, &bounds};
    if (!write(value, w, 0)) out = libraryDump(value, indent);
    if (out.size() > bounds.maxBytes) {
        out.resize(bounds.maxBytes);
        out += "... (cut at " + std::to_string(bounds.maxBytes) + " bytes)";
    }
    return out;
}
