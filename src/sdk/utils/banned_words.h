#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Service.h"

namespace eng {
class Director;
}

// The sensitive-word list and the check of player-chosen texts against it. Matching is a
// plain byte search (no case folding, no word boundaries); the list order decides which word
// a text is reported for. The words are compiled into one automaton, so a check reads each
// byte of the text once whatever the list holds, with the answer of a scan of the list.
class banned_words : public Service<banned_words> {
public:
    explicit banned_words(std::vector<std::string> words);
    // The director's list (the platform start makes it): the program's list, extended by the
    // word file on the director's search paths when there is one. It is read at its first use,
    // so the search paths of then decide (the edition's, a test's).
    explicit banned_words(eng::Director& director);

    // The list built into the program, in check order.
    static std::vector<std::string> builtInWords();
    // Reads a word file: one UTF-8 word a line; blank lines are skipped. Nothing when the
    // file cannot be read.
    static std::optional<std::vector<std::string>> readWordFile(const std::string& path);
    // The optional word file that extends the built-in list, on the search paths.
    static constexpr const char* kExtraWordFile = "words/banned_words.txt";

    // The earliest listed word that occurs in the text; nothing for an empty or clean text.
    std::optional<std::string> check(std::string_view text) const;
    // Every occurrence of every listed word replaced by "**", word after word in list order.
    std::string replace(std::string_view text) const;

    const std::vector<std::string>& words() const {
        readUnread();
        return words_;
    }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    // A state of the automaton: the bytes matched so far (a prefix of some word). `earliest`
    // is the lowest index among the words that end here, itself or as a suffix.
    struct State {
        uint32_t edgeBegin = 0;
        uint32_t edgeCount = 0;
        uint32_t fail = 0;
        uint32_t earliest = kNone;
    };
    struct Edge {
        uint8_t byte;
        uint32_t target;
    };

    void build();
    // Reads the director's list on its first use.
    void readUnread() const;
    uint32_t next(uint32_t state, uint8_t byte) const;
    uint32_t step(uint32_t state, uint8_t byte) const;

    std::vector<std::string> words_;
    std::vector<State> states_;           // 0 is the root
    std::vector<Edge> edges_;             // per state, sorted by byte
    std::array<uint32_t, 256> rootNext_;  // the root's moves, 0 for staying at the root
    eng::Director* unread_ = nullptr;     // the director whose list is still to be read
};
