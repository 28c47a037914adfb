#include "sdk/utils/banned_words.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "core/Global.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"

namespace {

// The built-in list, then the words of the edition's word file that it lacks.
std::vector<std::string> listWithExtraFile(eng::Director& director) {
    std::vector<std::string> words = banned_words::builtInWords();
    eng::FileUtils& files = director.getService<eng::FileUtils>();
    const std::string path = files.fullPathForFilename(banned_words::kExtraWordFile);
    if (path.empty()) return words;
    const auto extra = banned_words::readWordFile(path);
    if (!extra) {
        printError("banned words: cannot read %s, the built-in list stands alone", path.c_str());
        return words;
    }
    std::unordered_set<std::string> known(words.begin(), words.end());
    for (const std::string& word : *extra) {
        if (known.insert(word).second) words.push_back(word);
    }
    return words;
}

}  // namespace

banned_words::banned_words(std::vector<std::string> words) : words_(std::move(words)) {
    build();
}

banned_words::banned_words(eng::Director& director) : unread_(&director) {}

// The director's list is never a const object (its director made it), so reading it in place
// from a const use is sound.
void banned_words::readUnread() const {
    if (!unread_) return;
    auto& self = const_cast<banned_words&>(*this);
    self.words_ = listWithExtraFile(*std::exchange(self.unread_, nullptr));
    self.build();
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

// Aho-Corasick: a trie of the words, each state linked to the longest proper suffix of its
// bytes that is also a state, so that the scan never steps back in the text.
void banned_words::build() {
    std::vector<std::map<uint8_t, uint32_t>> children(1);
    std::vector<uint32_t> earliest(1, kNone);
    for (uint32_t index = 0; index < words_.size(); ++index) {
        uint32_t state = 0;
        for (const char c : words_[index]) {  // an empty word would match every text: skipped
            auto [at, added] = children[state].try_emplace(static_cast<uint8_t>(c), children.size());
            if (added) {
                children.emplace_back();
                earliest.push_back(kNone);
            }
            state = at->second;
        }
        if (state != 0) earliest[state] = std::min(earliest[state], index);
    }

    states_.assign(children.size(), State{});
    edges_.clear();
    for (uint32_t s = 0; s < children.size(); ++s) {
        states_[s].edgeBegin = static_cast<uint32_t>(edges_.size());
        states_[s].edgeCount = static_cast<uint32_t>(children[s].size());
        for (const auto& [byte, target] : children[s]) edges_.push_back(Edge{byte, target});
    }
    rootNext_.fill(0);
    for (const auto& [byte, target] : children[0]) rootNext_[byte] = target;

    // Breadth first, so a state's suffix link is final before its children need it.
    std::vector<uint32_t> queue;
    for (const auto& [byte, target] : children[0]) queue.push_back(target);
    for (size_t head = 0; head < queue.size(); ++head) {
        const uint32_t s = queue[head];
        State& state = states_[s];
        state.earliest = std::min(earliest[s], states_[state.fail].earliest);
        for (const auto& [byte, target] : children[s]) {
            states_[target].fail = step(state.fail, byte);
            queue.push_back(target);
        }
    }
}

uint32_t banned_words::next(uint32_t state, uint8_t byte) const {
    if (state == 0) return rootNext_[byte];
    const State& s = states_[state];
    const Edge* begin = edges_.data() + s.edgeBegin;
    const Edge* end = begin + s.edgeCount;
    const Edge* found = std::lower_bound(begin, end, byte, [](const Edge& e, uint8_t b) { return e.byte < b; });
    return found != end && found->byte == byte ? found->target : kNone;
}

// The state after reading `byte` in `state`, following suffix links where the trie has no move.
uint32_t banned_words::step(uint32_t state, uint8_t byte) const {
    while (state != 0) {
        const uint32_t target = next(state, byte);
        if (target != kNone) return target;
        state = states_[state].fail;
    }
    return rootNext_[byte];
}

std::optional<std::string> banned_words::check(std::string_view text) const {
    readUnread();
    if (text.empty()) return std::nullopt;
    uint32_t best = kNone;
    uint32_t state = 0;
    for (size_t pos = 0; pos < text.size() && best != 0; ++pos) {
        state = step(state, static_cast<uint8_t>(text[pos]));
        best = std::min(best, states_[state].earliest);
    }
    if (best == kNone) return std::nullopt;
    const std::string& word = words_[best];
    releasePrint("get word:" + std::string(text) + " " + word);
    return word;
}

std::string banned_words::replace(std::string_view text) const {
    readUnread();
    std::string out(text);
    for (const std::string& word : words_) {
        if (word.empty() || out.find(word) == std::string::npos) continue;
        releasePrint("replace word:" + out + " " + word);
        for (size_t at = out.find(word); at != std::string::npos; at = out.find(word, at + 2))
            out.replace(at, word.size(), "**");
    }
    return out;
}
