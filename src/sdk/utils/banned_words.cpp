#include "sdk/utils/banned_words.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "core/Global.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"

namespace {

constexpr size_t kKeyBytes = 3;
constexpr uint32_t kNone = UINT32_MAX;

// A word is filed under its first bytes (up to three) and their count, so that the key of a
// one- or two-byte word never equals that of a longer one.
uint32_t keyOf(std::string_view bytes) {
    uint32_t key = static_cast<uint32_t>(bytes.size()) << 24;
    for (size_t i = 0; i < bytes.size(); ++i)
        key |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return key;
}

uint32_t hashOf(uint32_t key) {
    key ^= key >> 16;
    key *= 0x7feb352dU;
    key ^= key >> 15;
    key *= 0x846ca68bU;
    key ^= key >> 16;
    return key;
}

}  // namespace

banned_words::banned_words(std::vector<std::string> words) : words_(std::move(words)) {
    buildIndex();
}

// The packaged list: through the program's search paths when they are set up, else from the
// resource folder of this build.
std::string banned_words::listPath() {
    static constexpr const char* kList = "words/banned_words.txt";
    if (eng::Director* director = eng::Director::getInstance()) {
        if (eng::FileUtils* files = director->findService<eng::FileUtils>()) {
            std::string found = files->fullPathForFilename(kList);
            if (!found.empty()) return found;
        }
    }
    return std::string(PHZ_RES_SOURCE_DIR) + "/" + kList;
}

banned_words& banned_words::getInstance() {
    static banned_words instance(readWordFile(listPath()).value_or(std::vector<std::string>{}));
    return instance;
}

std::optional<std::vector<std::string>> banned_words::readWordFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) words.push_back(std::move(line));
    }
    return words;
}

void banned_words::buildIndex() {
    std::map<uint32_t, std::vector<uint32_t>> grouped;
    for (uint32_t i = 0; i < words_.size(); ++i) {
        const std::string& word = words_[i];
        if (word.empty()) continue;  // an empty word would match every text
        grouped[keyOf(std::string_view(word).substr(0, kKeyBytes))].push_back(i);
    }
    size_t size = 16;
    while (size < grouped.size() * 2) size *= 2;
    buckets_.assign(size, Bucket{});
    mask_ = static_cast<uint32_t>(size - 1);
    candidates_.clear();
    for (auto& [key, indexes] : grouped) {
        uint32_t slot = hashOf(key) & mask_;
        while (buckets_[slot].key != 0) slot = (slot + 1) & mask_;
        buckets_[slot] = Bucket{key, static_cast<uint32_t>(candidates_.size()), static_cast<uint32_t>(indexes.size())};
        candidates_.insert(candidates_.end(), indexes.begin(), indexes.end());
    }
}

const banned_words::Bucket* banned_words::find(uint32_t key) const {
    for (uint32_t slot = hashOf(key) & mask_;; slot = (slot + 1) & mask_) {
        const Bucket& bucket = buckets_[slot];
        if (bucket.key == key) return &bucket;
        if (bucket.key == 0) return nullptr;
    }
}

uint32_t banned_words::earliestAt(std::string_view text, size_t pos, uint32_t best) const {
    const size_t room = std::min(kKeyBytes, text.size() - pos);
    for (size_t k = 1; k <= room; ++k) {
        const Bucket* bucket = find(keyOf(text.substr(pos, k)));
        if (!bucket) continue;
        for (uint32_t c = bucket->begin; c < bucket->begin + bucket->count; ++c) {
            const uint32_t index = candidates_[c];
            if (index >= best) break;
            const std::string& word = words_[index];
            if (word.size() <= text.size() - pos && std::memcmp(word.data(), text.data() + pos, word.size()) == 0) {
                best = index;
                break;
            }
        }
    }
    return best;
}

std::optional<std::string> banned_words::check(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    uint32_t best = kNone;
    for (size_t pos = 0; pos < text.size() && best != 0; ++pos) best = earliestAt(text, pos, best);
    if (best == kNone) return std::nullopt;
    const std::string& word = words_[best];
    releasePrint("get word:" + std::string(text) + " " + word);
    return word;
}

std::string banned_words::replace(std::string_view text) const {
    std::string out(text);
    for (const std::string& word : words_) {
        if (word.empty() || out.find(word) == std::string::npos) continue;
        releasePrint("replace word:" + out + " " + word);
        for (size_t at = out.find(word); at != std::string::npos; at = out.find(word, at + 2))
            out.replace(at, word.size(), "**");
    }
    return out;
}
