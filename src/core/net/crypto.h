#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cipher and digest functions the socket transport uses: AES (OpenSSL), XXTEA (our own;
// no packaged library has it), Base64 and MD5. AES keys are cut or zero-padded to 16 bytes
// (32 for AES-256); the cipher is ECB with PKCS#7 padding, as the older server expects of a
// whole-payload cipher. Deciphering gives nothing for a text that is not a cipher text of
// that key. Any thread.
class crypto {
public:
    static std::string encryptAES(std::string_view data, std::string_view key);
    static std::optional<std::string> decryptAES(std::string_view data, std::string_view key);
    static std::string encryptAES256(std::string_view data, std::string_view key);
    static std::optional<std::string> decryptAES256(std::string_view data, std::string_view key);

    // XXTEA over 32-bit little-endian words with the data length as the last word; keys are
    // cut or zero-padded to 16 bytes.
    static std::string encryptXXTEA(std::string_view data, std::string_view key);
    static std::optional<std::string> decryptXXTEA(std::string_view data, std::string_view key);
    // The sign text followed by the cipher text.
    static std::string encryptXXTEAEx(std::string_view data, std::string_view key, std::string_view sign);
    // Deciphers what follows the sign; data without the sign comes back unchanged.
    static std::optional<std::string> decryptXXTEAEx(std::string_view data, std::string_view key,
                                                     std::string_view sign);

    static std::string encodeBase64(std::string_view data);
    static std::optional<std::string> decodeBase64(std::string_view text);

    // Hex digits, or the 16 raw bytes when `raw` is set.
    static std::string md5(std::string_view text, bool raw = false);
    // Nothing (logged) without a path or for a file that cannot be read.
    static std::optional<std::string> md5file(const std::string& path);
    static std::string md5String(std::string_view data) { return md5(data); }
};
