/*
 * Implements the helpers for printing, error reports, and JSON records addressed by field path.
 * The tagged and levelled prints build a whole line in one buffer per thread and write it at once;
 * releasePrint also passes its text to the log manager. Escaped exceptions are turned into a
 * message and end in ErrorTrap. The path functions get and set share child, which takes one step
 * into an object or list, and split, which cuts the path.
 */
#include "core/Global.h"
#include "core/PrintLines.h"

#include "core/debug/ErrorTrap.h"
#include "core/debug/LogManager.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>

namespace {

// Measures first, then writes. The measuring pass uses up a va_list, so it works on a copy and
// `args` stays fresh for the second. A formatting error and an empty result both give an empty
// string.
std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0) return {};
    std::string out(static_cast<size_t>(size) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(size));
    return out;
}

// Formats after what `out` holds, in a single pass when the text fits the room it has.
void appendFormatted(std::string& out, const char* format, va_list args) {
    const size_t start = out.size();
    // In a string holding 6 characters with room for 15, the spare 9 is raised to 256 and the size
    // becomes 262.
    const size_t room = std::max<size_t>(out.capacity() - start, 256);
    out.resize(start + room);
    va_list copy;
    va_copy(copy, args);
    // The extra byte is the string's own terminator, where vsnprintf puts its final zero.
    const int size = std::vsnprintf(out.data() + start, room + 1, format, copy);
    va_end(copy);
    if (size <= 0) {
        out.resize(start);
        return;
    }
    const size_t written = static_cast<size_t>(size);
    // Too long for the room: grow to the exact size and format again from the unread `args`.
    if (written > room) {
        out.resize(start + written);
        std::vsnprintf(out.data() + start, written + 1, format, args);
    }
    out.resize(start + written);
}

constexpr size_t kKeptLineCapacity = 64 * 1024;

// The tag's ASCII letters upper-cased, as toupper changes the bytes of UTF-8 text, without
// asking the locale for every byte.
void appendUpperTag(std::string& out, std::string_view tag) {
    for (const char c : tag) out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    out += "] ";
}

// One buffer a thread, so a line costs no allocation once the buffer has grown; what was put
// in it goes out in one write.
std::string& lineBuffer() {
    thread_local std::string line;
    return line;
}

void writeBuffer(std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    // One huge body must not pin its size for the rest of the run.
    if (line.capacity() > kKeptLineCapacity) std::string().swap(line);
}

void writeFormatted(std::string_view prefix, const char* tag, const char* format, va_list args) {
    std::string& line = lineBuffer();
    line.assign(prefix);
    if (tag) appendUpperTag(line, tag);
    appendFormatted(line, format, args);
    line += '\n';
    writeBuffer(line);
}

void writeConsole(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = vformat(format, args);
    va_end(args);
    return out;
}

void printLog(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted("[", tag ? tag : "", format, args);
    va_end(args);
}

void printLogLines(const char* tag, std::string_view lines) {
    std::string& out = lineBuffer();
    out.clear();
    // A newline ends a line rather than starting another: "a\n" prints one line, "a\n\nb" prints
    // three, the middle one with the tag alone.
    while (!lines.empty()) {
        const size_t end = lines.find('\n');
        out += '[';
        appendUpperTag(out, tag ? tag : "");
        out.append(lines.substr(0, end));
        out += '\n';
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    }
    writeBuffer(out);
}

void printInfo(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted("[INFO] ", nullptr, format, args);
    va_end(args);
}

void printError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted("[ERROR] ", nullptr, format, args);
    va_end(args);
}

void releasePrint(std::string_view text) {
    writeConsole(text);
    if (LogManager* log = LogManager::getInstance()) log->log(text);
}

void reportError(std::string_view message) {
    ErrorTrap::report(message);
}

namespace detail {

// Rethrows to recover the type: only a std::exception carries a text to report. `error` must not
// be null.
void reportCurrentException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("unknown error");
    }
}

}  // namespace detail

namespace {

// `depth` falls by one a level and stops the descent at 0, so -1 never stops it. With 1, the top
// record's plain fields are shown and nested records become *MAX NESTING*.
void dumpLines(const Json& value, const std::string& indent, const std::string& label, int depth, std::string& out) {
    out += indent + "- " + label;
    if (!value.is_structured()) {
        // Without `replace`, dump throws on text that is not valid UTF-8.
        out += ": " + value.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
        return;
    }
    if (depth == 0) {
        out += ": *MAX NESTING*\n";
        return;
    }
    out += value.is_array() ? " = [\n" : " = {\n";
    size_t index = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++index)
        dumpLines(*it, indent + "    ", value.is_array() ? std::to_string(index) : it.key(), depth - 1, out);
    out += indent + (value.is_array() ? "]\n" : "}\n");
}

std::optional<uint64_t> wholeNumber(const std::string& key) {
    // Eighteen digits always fit in 64 bits, so the sum below cannot overflow.
    if (key.empty() || key.size() > 18) return std::nullopt;
    uint64_t value = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

// The record a path piece names, made on the way when `create` is set.
Json* child(Json& record, const std::string& piece, bool create) {
    if (record.is_array()) {
        const auto index = wholeNumber(piece);
        if (!index) return nullptr;
        if (*index >= record.size()) {
            // Reading stops here; writing index 4 of a 2-entry list appends nulls until it has 5
            // entries.
            if (!create) return nullptr;
            while (record.size() <= *index) record.push_back(nullptr);
        }
        return &record[*index];
    }
    // A missing record becomes an object even if the piece is a number, so lists are extended but
    // never made.
    if (record.is_null() && create) record = Json::object();
    if (!record.is_object()) return nullptr;
    if (!record.contains(piece) && !create) return nullptr;
    return &record[piece];
}

}  // namespace

void dump(const Json& value, std::string_view label, int depth) {
    std::string out = "dump from: ";
    dumpLines(value, "", std::string(label), depth, out);
    // writeConsole adds the last newline itself.
    out.pop_back();
    writeConsole(out);
}

std::vector<std::pair<std::string, const Json*>> pairsByKeys(const Json& record) {
    std::vector<std::pair<std::string, const Json*>> entries;
    if (!record.is_object()) return entries;
    bool numeric = true;
    for (auto it = record.begin(); it != record.end(); ++it) {
        entries.emplace_back(it.key(), &it.value());
        numeric = numeric && wholeNumber(it.key()).has_value();
    }
    if (numeric) {
        // By number 9 comes before 10; by text "10" comes before "9".
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return *wholeNumber(a.first) < *wholeNumber(b.first); });
    }
    return entries;  // an object's own order is already by text
}

namespace table {

const Json* get(const Json& record, std::string_view path) {
    const Json* at = &record;
    for (const std::string& piece : str::split(path, ".")) {
        // With `create` false, child changes nothing, so the const record stays as it was.
        at = child(const_cast<Json&>(*at), piece, false);
        if (!at) return nullptr;
    }
    return at;
}

bool set(Json& record, std::string_view path, Json value, bool createMissing) {
    const auto pieces = str::split(path, ".");
    Json* at = &record;
    for (size_t i = 0; i + 1 < pieces.size() && at; ++i) at = child(*at, pieces[i], createMissing);
    if (!at || (!createMissing && !at->is_structured())) return false;
    // The last piece may be new even without createMissing; only its parent had to exist. Setting
    // "a.b" in {"a":5} fails and leaves the 5.
    Json* target = child(*at, pieces.back(), true);
    if (!target) return false;
    *target = std::move(value);
    return true;
}

bool compare(const Json& a, const Json& b) {
    return a == b;
}

bool isEmpty(const Json* record) {
    return !record || isEmpty(*record);
}

bool isEmpty(const Json& record) {
    // Zero, false and "" do not count as empty.
    return record.is_null() || (record.is_structured() && record.empty());
}

void removeEmpty(Json& record) {
    if (!record.is_object()) return;
    // Looks at direct entries only, and nulls stay. erase returns the next entry, so the iterator
    // moves on only when nothing was removed.
    for (auto it = record.begin(); it != record.end();) {
        if (it->is_structured() && it->empty())
            it = record.erase(it);
        else
            ++it;
    }
}

}  // namespace table

namespace str {

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter would match at every position without advancing, so the loop below would
    // not end.
    if (delimiter.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t at = text.find(delimiter); at != std::string_view::npos; at = text.find(delimiter, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    // Adds the rest, even if empty, so the result has at least one piece; table::set relies on
    // that for back().
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string toUpperCamelCase(std::string_view name) {
    std::string out;
    bool upper = true;
    for (char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == ' ') {
            upper = true;
            continue;
        }
        // toupper needs a non-negative value, hence the cast. Other letters keep their case:
        // "DESK_info" gives "DESKInfo".
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

}  // namespace str
