#pragma once

#include "phz/rules/ting/CardGroup.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace phz {

// One scoring pattern a room plays, as the room configuration lists it.
struct MingTangConfig {
    int type = 0;
    std::string name;
    int baseScore = 0;
    bool accumulate = false;

    // Fields that do not read (record/Record.h) keep their defaults.
    static MingTangConfig fromJson(const nlohmann::json& item);
    bool operator==(const MingTangConfig&) const = default;
};

struct MingTangHit {
    int score = 0;
    std::string name;
    bool operator==(const MingTangHit&) const = default;
};

// The winning hand of a ting entry.
struct TingCards {
    CardGroups handCards;
    CardGroups deskFrontCards;
    CardGroups deskBackCards;
};

// The winning hand behind one ting card: the split the search chose, placed into hand and desk
// groups, with its hu type and scoring patterns.
struct TingHand {
    int tingCard = 0;
    std::optional<int> changeHuXi;
    TingCards cards;
    std::string huType = "normal";  // "normal", "only_zimo" or "only_not_zimo"
    std::vector<MingTangHit> mingTangs;
};

class TingSolution;

// One ting card of the ready-hand search. The search settles the card and its best hu-xi; the
// winning hand behind it, with the hu type and the scoring patterns, is built when first asked
// for, together with those of every entry of the same discard. A put phase lists dozens of
// entries, and a turn looks at the hands of a few of them at most. Entries keep what the search
// left for them alive, so they stay valid after later searches; like the search, main thread only:
// the entries of a call share that one solution by a plain count, kept small so that a call from
// cold writes few lines for them.
class TingEntry {
public:
    // An entry with no winning hand behind it: the default TingHand of its card.
    TingEntry() = default;
    // One more holder of `solution`, which the searcher made for the call.
    TingEntry(int card, int hu, TingSolution* solution, int discard);
    // An entry whose winning hand is already known (records rebuilt from elsewhere, tests).
    TingEntry(int card, int hu, TingHand hand);
    TingEntry(const TingEntry& other);
    TingEntry(TingEntry&& other) noexcept;
    TingEntry& operator=(const TingEntry& other);
    TingEntry& operator=(TingEntry&& other) noexcept;
    ~TingEntry();

    int tingCard = 0;
    int huXi = 0;

    std::optional<int> changeHuXi() const { return hand().changeHuXi; }
    const TingCards& cards() const { return hand().cards; }
    const std::string& huType() const { return hand().huType; }
    const std::vector<MingTangHit>& mingTangs() const { return hand().mingTangs; }

    nlohmann::json toJson() const;

private:
    const TingHand& hand() const;

    static constexpr int kKnown = -1;   // discard_ of an entry whose hand was given
    TingSolution* solution_ = nullptr;  // counted: see TingSolution::share
    int discard_ = 0;
};

void to_json(nlohmann::json& out, const CardGroup& group);

}  // namespace phz
