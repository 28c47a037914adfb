#pragma once

#include <optional>
#include <string>

namespace phz {

class PHZPlayerData;

// The spoken voice lines of the table: a drawn or played card, a claimed action, a won hand,
// in the acting player's voice (by sex) and the chosen language. One instance for the run, in
// the game namespace. Main thread only.
class PHZSoundController {
public:
    void cardSound(const PHZPlayerData* player, int cardVal) const;
    // Nothing for a decision type without a line (a plain play, a draw).
    void actionSound(const PHZPlayerData* player, int decisionType) const;
    void huSound(const PHZPlayerData* player, int huSubType) const;
    void effectSound(const PHZPlayerData* player, const std::string& name) const;
    // The sound of the emoji of that id, once; a sound that cannot play is passed over.
    void emojiSound(int emojiId) const;
    // Plays the line `name` once as a sound effect; nothing without a player or a name.
    void playGameSound(const PHZPlayerData* player, const std::string& name) const;

    // The file of a line: the language's folder, then the sex's pattern with the name in it.
    // Nothing without a player or a name.
    static std::optional<std::string> soundPath(const PHZPlayerData* player, const std::string& name, int language);
    // The line of a decision type; nothing for a type without one.
    static std::optional<std::string> actionName(int decisionType);
    static std::string huName(int huSubType);
};

}  // namespace phz
