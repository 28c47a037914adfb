#include "peer/PeerInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace peer {
namespace {

using Json = nlohmann::json;

struct TooDeep {};

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Numbers from 0 on are read as unsigned, negative ones as signed: each is compared in its
// own type, so nothing wraps.
bool integerIn(const Json& v, int lo, int hi) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        return hi >= 0 && u <= static_cast<std::uint64_t>(hi) && (lo <= 0 || u >= static_cast<std::uint64_t>(lo));
    }
    if (!v.is_number_integer()) return false;
    const auto i = v.get<std::int64_t>();
    return i >= lo && i <= hi;
}

}  // namespace

bool PeerInput::readRegularFile(const std::string& path, std::string& out, std::string* error) {
    // Opened without blocking, so a FIFO without a writer is seen for what it is instead of
    // holding start-up; the type is checked on the open file, not on the name.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        setError(error, "cannot open " + path + ": " + std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        setError(error, path + " is not a regular file");
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) {
        setError(error, path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return false;
    }
    std::string text;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            setError(error, "cannot read " + path + ": " + std::strerror(errno));
            return false;
        }
        if (n == 0) break;
        // The file may grow after the size was taken.
        if (text.size() + static_cast<std::size_t>(n) > kMaxFileBytes) {
            setError(error, path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes");
            return false;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
    out = std::move(text);
    return true;
}

std::optional<Json> PeerInput::readJsonFile(const std::string& path, std::string* error) {
    std::string text;
    if (!readRegularFile(path, text, error)) return std::nullopt;
    std::string why;
    std::optional<Json> value = parseJson(text, &why);
    if (!value && error) *error = path + ": " + why;
    return value;
}

std::optional<Json> PeerInput::parseJson(std::string_view text, std::string* error) {
    // The depth handed to the callback is the number of containers open around the one that
    // starts; the parser itself keeps its stack on the heap, so it is safe to stop it there.
    const Json::parser_callback_t bounded = [](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) throw TooDeep{};
        return true;
    };
    try {
        Json value = Json::parse(text.begin(), text.end(), bounded, false);
        if (value.is_discarded()) {
            setError(error, "not JSON");
            return std::nullopt;
        }
        return value;
    } catch (const TooDeep&) {
        setError(error, "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
}

int PeerInput::intField(const Json& object, const char* key, int fallback, int lo, int hi) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!integerIn(*it, lo, hi)) {
        throw std::invalid_argument(std::string(key) + " must be an integer from " + std::to_string(lo) + " to " +
                                    std::to_string(hi));
    }
    return it->get<int>();
}

std::string PeerInput::textField(const Json& object, const char* key) {
    const Json v = object.is_object() ? object.value(key, Json()) : Json();
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return {};
}

const Json& PeerInput::listField(const Json& object, const char* key) {
    static const Json empty = Json::array();
    return object.is_object() && object.contains(key) && object[key].is_array() ? object[key] : empty;
}

}  // namespace peer
