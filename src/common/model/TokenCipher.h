#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/util/ClientStateFiles.h"

// Keeps the saved login token protected at rest: AES-256-GCM with a random key that lives in
// its own file in the writable folder (owner read and write only), never in the settings
// store beside the record. A protected token is the text "enc1:" followed by the base64 of
// nonce, cipher text and tag. Main thread only; every failure is an empty answer, never a
// token in clear.
class TokenCipher {
public:
    static constexpr const char* PREFIX = "enc1:";
    static constexpr std::string_view KEY_FILE = ClientStateFiles::LOGIN_KEY;

    // `folder`: the writable folder the key file lives in.
    explicit TokenCipher(std::string folder);

    // The protected form; nothing when no key can be made or written.
    std::optional<std::string> seal(const std::string& token);
    // The token of a protected form; nothing when it is not one of ours, was changed, or the
    // key is gone.
    std::optional<std::string> open(const std::string& sealed);
    static bool isSealed(const std::string& text);

private:
    enum class KeyRead { Ok, Missing, Bad };
    // Bad: something other than a private regular file of the key's length is there (a link,
    // a pipe, a folder, an empty or unreadable file).
    static KeyRead readKey(const std::string& path, std::string& out);
    // The key, read from its file or made (and written) on first use; with `create`, a bad key
    // file is replaced by a new key.
    std::optional<std::string> key(bool create);

    std::string folder_;
    std::optional<std::string> key_;
};
