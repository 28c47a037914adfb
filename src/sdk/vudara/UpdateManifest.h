#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Json.h"

// One file of a manifest: its path relative to the package root ("/" between components),
// its MD5 digest (32 lower-case hexadecimal digits) and its size in bytes.
struct UpdateEntry {
    std::string src;
    std::string md5;
    std::int64_t size = 0;

    // Same content: equal digest and equal size.
    bool sameContent(const UpdateEntry& other) const { return md5 == other.md5 && size == other.size; }
};

// The file list of the installed package or of a hot update: {version, assets: [{src, md5,
// size}]}. The client and the shell both read it. A `src` is used as a path under the
// writable folder, so only relative paths that stay inside it are taken: no leading "/", no
// "\\", no empty, "." or ".." component, no control character. Any thread.
class UpdateManifest {
public:
    enum class Mode {
        // Local files: an entry that does not have the form is dropped (logged).
        Lenient,
        // What came from outside: one entry that does not have the form refuses the whole list.
        Strict,
    };

    std::optional<std::string> version;
    std::vector<UpdateEntry> assets;

    // Nothing (and `error` set) for a text that is no manifest, or in Strict mode one with a
    // bad entry.
    static std::optional<UpdateManifest> parse(std::string_view text, Mode mode, std::string* error = nullptr);
    static std::optional<UpdateManifest> fromJson(const Json& record, Mode mode, std::string* error = nullptr);
    Json toJson() const;
    std::string encode() const { return toJson().dump(); }

    static bool isSafeSrc(std::string_view src);
    // The first component and the second (a game module's project folder); empty when absent.
    static std::string component(std::string_view src, int index);

    // The entries of `remote` whose content this list does not hold under the same `src`.
    std::vector<UpdateEntry> changedIn(const UpdateManifest& remote) const;
    // The entry of that path, or nullptr.
    const UpdateEntry* find(const std::string& src) const;
    // After `assets` was changed by hand.
    void reindex();

private:
    std::unordered_map<std::string, std::size_t> index_;
};
