#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sensitive-word list and the check of player-chosen texts against it. Matching is a
// plain byte search (no case folding, no word boundaries); the list order decides which word
// a text is reported for. An index by the words' first bytes keeps a check far below a scan
// of the whole list, with the same answer.
class banned_words {
public:
    explicit banned_words(std::vector<std::string> words);

    // The shared list, read on first use from the packaged word file (one word a line).
    static banned_words& getInstance();
    // Reads a word file: one UTF-8 word a line; blank lines are skipped. Nothing when the
    // file cannot be read.
    static std::optional<std::vector<std::string>> readWordFile(const std::string& path);
    static std::string listPath();

    // The earliest listed word that occurs in the text; nothing for an empty or clean text.
    std::optional<std::string> check(std::string_view text) const;
    // Every occurrence of every listed word replaced by "**", word after word in list order.
    std::string replace(std::string_view text) const;

    const std::vector<std::string>& words() const { return words_; }

private:
    struct Bucket {
        uint32_t key = 0;  // 0 marks an empty bucket
        uint32_t begin = 0;
        uint32_t count = 0;
    };

    void buildIndex();
    const Bucket* find(uint32_t key) const;
    // Index of the earliest listed word that starts at `pos`, below `best`.
    uint32_t earliestAt(std::string_view text, size_t pos, uint32_t best) const;

    std::vector<std::string> words_;
    std::vector<Bucket> buckets_;
    std::vector<uint32_t> candidates_;  // word indexes, ascending within a bucket
    uint32_t mask_ = 0;
};
