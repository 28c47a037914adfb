#include "core/util/ClientStateFiles.h"

#include <algorithm>
#include <cctype>

#include "engine/services/KeyValueStore.h"

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool startsWithLetters(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && sameLetters(text.substr(0, prefix.size()), prefix);
}

}  // namespace

bool ClientStateFiles::isStateFile(std::string_view relative) {
    // The settings store's "-wal", "-shm" and "-journal" files and its ".corrupt" copies all
    // start with its name.
    return startsWithLetters(relative, eng::KeyValueStore::kFileName) || sameLetters(relative, LOGIN_KEY) ||
           sameLetters(relative, LOG);
}
