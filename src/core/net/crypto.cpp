/*
 * Enciphers, encodes and hashes byte strings. The four AES functions share aes, which runs one
 * OpenSSL pass in either direction. The XXTEA functions convert bytes to 32-bit words with
 * toWords, mix them in place with btea and convert back with toBytes. Each call works on its own
 * buffers.
 */
#include "core/net/crypto.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Global.h"
#include "engine/services/Md5.h"

namespace {

// Gives exactly size bytes, since OpenSSL reads a full key without being told its length: "abc"
// becomes those three bytes and 13 zeros for size 16.
std::string sizedKey(std::string_view key, std::size_t size) {
    std::string out(key.substr(0, size));
    out.resize(size, '\0');
    return out;
}

std::optional<std::string> aes(const EVP_CIPHER* cipher, std::string_view data, std::string_view key, bool encrypt) {
    const std::string k = sizedKey(key, static_cast<std::size_t>(EVP_CIPHER_key_length(cipher)));
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(k.data()), nullptr,
                                  encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // One block of spare room, as padding adds 1 to 16 bytes: 16 bytes of data become 32.
    std::string out(data.size() + static_cast<std::size_t>(EVP_CIPHER_block_size(cipher)), '\0');
    int n = 0;
    int tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // When deciphering, the final call checks the padding, so data of a wrong length or with bad
    // padding ends here with nothing.
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(data.data()),
                         static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

constexpr uint32_t kDelta = 0x9e3779b9;

std::vector<uint32_t> toWords(std::string_view data, bool withLength) {
    // Rounds up to whole words: five bytes take two words, and the length adds a third. The first
    // byte lands in the lowest bits, so "abcd" is 0x64636261.
    std::vector<uint32_t> v((data.size() + 3) / 4 + (withLength ? 1 : 0), 0);
    for (std::size_t i = 0; i < data.size(); ++i)
        v[i / 4] |= static_cast<uint32_t>(static_cast<unsigned char>(data[i])) << ((i % 4) * 8);
    if (withLength) v.back() = static_cast<uint32_t>(data.size());
    return v;
}

// size must not exceed four times the word count.
std::string toBytes(const std::vector<uint32_t>& v, std::size_t size) {
    std::string out(size, '\0');
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>((v[i / 4] >> ((i % 4) * 8)) & 0xff);
    return out;
}

// k needs four words: with e from 0 to 3, the index (p & 3) ^ e covers the same range.
uint32_t mx(uint32_t sum, uint32_t y, uint32_t z, std::size_t p, uint32_t e, const std::vector<uint32_t>& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// The corrected block TEA of Needham and Wheeler, on at least two words.
void btea(std::vector<uint32_t>& v, const std::vector<uint32_t>& k, bool encrypt) {
    const std::size_t n = v.size();
    // Short data gets more rounds: 32 for two words, 6 for more than 52.
    uint32_t rounds = static_cast<uint32_t>(6 + 52 / n);
    if (encrypt) {
        uint32_t sum = 0;
        uint32_t z = v[n - 1];
        while (rounds-- > 0) {
            sum += kDelta;
            const uint32_t e = (sum >> 2) & 3;
            for (std::size_t p = 0; p < n; ++p) {
                // The last word's neighbour is word 0, already changed in this round; deciphering
                // therefore has to walk backwards.
                const uint32_t y = v[(p + 1) % n];
                z = v[p] += mx(sum, y, z, p, e, k);
            }
        }
    } else {
        // Starts from the sum at which enciphering ended, wrapped modulo 2^32 in the same way, and
        // undoes rounds until it is back to 0.
        uint32_t sum = rounds * kDelta;
        uint32_t y = v[0];
        while (sum != 0) {
            const uint32_t e = (sum >> 2) & 3;
            for (std::size_t p = n; p-- > 0;) {
                const uint32_t z = v[(p + n - 1) % n];
                y = v[p] -= mx(sum, y, z, p, e, k);
            }
            sum -= kDelta;
        }
    }
}

}  // namespace

// An empty result means failure, since padding makes even empty data 16 bytes long.
std::string crypto::encryptAES(std::string_view data, std::string_view key) {
    return aes(EVP_aes_128_ecb(), data, key, true).value_or("");
}

std::optional<std::string> crypto::decryptAES(std::string_view data, std::string_view key) {
    return aes(EVP_aes_128_ecb(), data, key, false);
}

std::string crypto::encryptAES256(std::string_view data, std::string_view key) {
    return aes(EVP_aes_256_ecb(), data, key, true).value_or("");
}

std::optional<std::string> crypto::decryptAES256(std::string_view data, std::string_view key) {
    return aes(EVP_aes_256_ecb(), data, key, false);
}

std::string crypto::encryptXXTEA(std::string_view data, std::string_view key) {
    // One data word and the length word give btea the two words it needs; empty data would give
    // only one.
    if (data.empty()) return {};
    std::vector<uint32_t> v = toWords(data, true);
    btea(v, toWords(sizedKey(key, 16), false), true);
    return toBytes(v, v.size() * 4);
}

std::optional<std::string> crypto::decryptXXTEA(std::string_view data, std::string_view key) {
    if (data.empty()) return std::string();
    if (data.size() % 4 != 0 || data.size() < 8) return std::nullopt;
    std::vector<uint32_t> v = toWords(data, false);
    btea(v, toWords(sizedKey(key, 16), false), false);
    // With three words, two hold data, so only lengths 5 to 8 pass.
    const uint32_t size = v.back();
    // The stored length must fit the words before it, or this was not our cipher text.
    if (size > (v.size() - 1) * 4 || size + 4 <= (v.size() - 1) * 4) return std::nullopt;
    return toBytes(v, size);
}

std::string crypto::encryptXXTEAEx(std::string_view data, std::string_view key, std::string_view sign) {
    return std::string(sign) + encryptXXTEA(data, key);
}

std::optional<std::string> crypto::decryptXXTEAEx(std::string_view data, std::string_view key, std::string_view sign) {
    // Data shorter than the sign fails the comparison too, as substr just stops at the end.
    if (data.substr(0, sign.size()) != sign) return std::string(data);
    return decryptXXTEA(data.substr(sign.size()), key);
}

std::string crypto::encodeBase64(std::string_view data) {
    // The extra byte is for the terminating zero that EVP_EncodeBlock writes but does not count;
    // five bytes give 8 characters.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> crypto::decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out(text.size() / 4 * 3 + 1, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // For "TQ==" n is 3, and the two padding signs reduce it to the single byte "M".
    std::size_t size = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --size;
    out.resize(size);
    return out;
}

std::string crypto::md5(std::string_view text, bool raw) {
    const std::string hex = eng::Md5::hex(text);
    if (!raw) return hex;
    std::string bytes;
    // Two digits make one byte, so 32 digits give 16.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::optional<std::string> crypto::md5file(const std::string& path) {
    if (path.empty()) {
        printLog("crypto", "crypto.md5file() - invalid filename");
        return std::nullopt;
    }
    return eng::Md5::fileHex(path);
}
