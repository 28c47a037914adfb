/*
 * Seals a login token into printable text and opens it again, using one random key kept in a file
 * under the given folder. Both directions get the key through key(), which caches it in the object
 * after the first successful read or creation. Only sealing may create or replace the key file;
 * opening works with the key that is already there. The sealed bytes are laid out as nonce, cipher
 * text, tag, and both directions must agree on that order.
 */
#include "common/model/TokenCipher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/Global.h"

namespace {
// AES-256 takes a 32-byte key, and 12 bytes is OpenSSL's default GCM nonce length, so no call sets
// it. Changing any of these sizes makes existing key files or sealed tokens unreadable.
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
constexpr const char* kTag = "TokenCipher";

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string base64(const std::string& bytes) {
    // Four characters for each started group of three bytes: 28 bytes make 10 groups, so 40
    // characters. EVP_EncodeBlock also writes a closing zero byte, which lands on the string's own
    // terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

std::optional<std::string> unbase64(const std::string& text) {
    // Padded base64 comes in whole groups of four, so any other length is refused before decoding.
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string out(3 * text.size() / 4, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    size_t size = static_cast<size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --size;
    // Without this cut the padding would count as data and shift the tag, which open() takes from
    // the end. For 40 characters ending in two '=' the decoder reports 30 bytes, and 28 remain.
    out.resize(size);
    return out;
}

// Loops because read() may deliver fewer bytes than asked. An end of file before `size` bytes
// counts as failure, like an error, and may leave `out` partly filled.
bool readAll(int fd, std::string& out, size_t size) {
    out.assign(size, '\0');
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, out.data() + got, size - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

TokenCipher::TokenCipher(std::string folder) : folder_(std::move(folder)) {}

bool TokenCipher::isSealed(const std::string& text) {
    return text.rfind(PREFIX, 0) == 0;
}

TokenCipher::KeyRead TokenCipher::readKey(const std::string& path, std::string& out) {
    // O_NOFOLLOW: a link planted in place of the key file is refused, not followed.
    // O_NONBLOCK: a pipe or a device there cannot hold the client in open() or read().
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    // Only a path that does not exist is Missing. Other failures, such as the refused link, are
    // Bad, which makes key() remove what is there before it writes a new key.
    if (fd < 0) return errno == ENOENT ? KeyRead::Missing : KeyRead::Bad;
    struct stat info {};
    // The checks run on the open descriptor, not on the path, so they describe the very file that
    // is read below even if the path is changed meanwhile.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == kKeyBytes;
    // A key others may read is theirs too: made private again, or not used.
    if (ok && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
        printLog(kTag,
                 ok ? "the key file was readable by others; made private" : "the key file cannot be made private");
    }
    ok = ok && readAll(fd, out, kKeyBytes);
    ::close(fd);
    return ok ? KeyRead::Ok : KeyRead::Bad;
}

std::optional<std::string> TokenCipher::key(bool create) {
    // Once cached, the key is used for the life of this object, and later changes to the file are
    // not noticed.
    if (key_) return key_;
    const std::string path = (std::filesystem::path(folder_) / KEY_FILE).string();
    std::string bytes;
    const KeyRead read = readKey(path, bytes);
    if (read == KeyRead::Ok) return key_ = bytes;
    if (read == KeyRead::Bad) printLog(kTag, "the key file is not a private key file of ours");
    // A newly made key could not open an existing token, so open() asks without `create` and stops
    // here.
    if (!create) return std::nullopt;
    if (read == KeyRead::Bad) {
        // A token sealed with what was there can no longer be opened anyway; a new key lets
        // the next login be saved again. Removing a link removes the link, not its target.
        std::error_code ec;
        // remove_all rather than remove, since a folder with content may stand at this path. The
        // path has to be free, because the O_EXCL open below fails on anything that exists.
        std::filesystem::remove_all(path, ec);
        if (ec) {
            printLog(kTag, "the key file cannot be replaced");
            return std::nullopt;
        }
        printLog(kTag, "the key file is made anew");
    }
    bytes.assign(kKeyBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), kKeyBytes) != 1) return std::nullopt;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        printLog(kTag, "the key file cannot be made");
        return std::nullopt;
    }
    // The key is cached only after it is written and flushed. Otherwise a token could be sealed
    // with a key that is gone at the next start.
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        std::error_code ignored;
        // A partly written file would read as Bad next time, so it is taken away.
        std::filesystem::remove(path, ignored);
        return std::nullopt;
    }
    return key_ = bytes;
}

std::optional<std::string> TokenCipher::seal(const std::string& token) {
    const std::optional<std::string> k = key(true);
    if (!k) return std::nullopt;
    // Each call draws a fresh nonce, because GCM loses its protection when a nonce repeats under
    // one key. Sealing the same token twice therefore gives different texts.
    std::string nonce(kNonceBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonceBytes) != 1) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* key = reinterpret_cast<const unsigned char*>(k->data());
    const auto* iv = reinterpret_cast<const unsigned char*>(nonce.data());
    std::string cipher(token.size() + kTagBytes, '\0');
    int len = 0, tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, iv) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out, &len, reinterpret_cast<const unsigned char*>(token.data()),
                          static_cast<int>(token.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + len, &tail) != 1) {
        return std::nullopt;
    }
    // GCM adds no padding, so the cipher text is as long as the token. The extra room in the
    // buffer is cut off here.
    cipher.resize(static_cast<size_t>(len + tail));
    std::string tag(kTagBytes, '\0');
    // The tag exists only after EVP_EncryptFinal_ex, so it cannot be fetched earlier.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) != 1) return std::nullopt;
    // A 20-byte token gives 12 + 20 + 16 = 48 bytes, which are 64 characters of base64 after the
    // prefix.
    return PREFIX + base64(nonce + cipher + tag);
}

std::optional<std::string> TokenCipher::open(const std::string& sealed) {
    if (!isSealed(sealed)) return std::nullopt;
    const std::optional<std::string> bytes = unbase64(sealed.substr(std::char_traits<char>::length(PREFIX)));
    // Exactly 28 bytes is the sealed form of an empty token. Anything shorter would make the
    // length of the cipher text below wrap around.
    if (!bytes || bytes->size() < static_cast<size_t>(kNonceBytes + kTagBytes)) return std::nullopt;
    const std::optional<std::string> k = key(false);
    if (!k) return std::nullopt;
    const std::string nonce = bytes->substr(0, kNonceBytes);
    const std::string cipher = bytes->substr(kNonceBytes, bytes->size() - kNonceBytes - kTagBytes);
    std::string tag = bytes->substr(bytes->size() - kTagBytes);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string plain(cipher.size() + kTagBytes, '\0');
    int len = 0, tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    // The tag must be set before EVP_DecryptFinal_ex, which compares it. Until that call succeeds
    // the text in `plain` is unverified, so a changed token or a different key ends in nullopt and
    // none of it is handed out.
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(k->data()),
                           reinterpret_cast<const unsigned char*>(nonce.data())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out, &len, reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + len, &tail) != 1) {
        return std::nullopt;
    }
    plain.resize(static_cast<size_t>(len + tail));
    return plain;
}
