#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Json.h"
#include "phz/rules/model/PHZTingData.h"
#include "phz/rules/ting/tinghu.h"

namespace phz {

class PHZGameData;

// Runs the ready-hand search for the own hand when the round controller asks, keeps the result
// and drives what the player sees of it: the ting button, the tags on the hand cards, the ting
// panel and the not-hu notice. One instance for the run, in the game namespace.
class PHZTingController {
public:
    static constexpr const char* TING_PANEL = "phz.views.panel.func.game.PHZTingPanel";
    static constexpr const char* NOT_HU_PANEL = "phz.views.panel.func.game.PHZNotHuPanel";

    PHZTingController();

    // forPut: the possible discards of the put phase; else the plain check.
    void checkTing(bool forPut);
    void resetTing();
    void refreTingBtn();
    void refreshReadyTingCard();
    void showTingPanel(std::optional<int> putCard = std::nullopt);
    void closeTingPanel();
    void checkNotHu(int card);
    void closeNotHu();
    const PHZTingData& getTingData() const { return tingData_; }
    const PHZTingData::VisibleCounts& getCardNumMap() const { return tingData_.getCardNumMap(); }
    void onSelfPlayCard() {}

    // Copies of each value the own player can see: every player's face-up desk cards and
    // discards, and the own hand.
    static PHZTingData::VisibleCounts countVisible(const PHZGameData& game);

private:
    // The one place that calls the search: its results become plain entries here.
    void search(const tinghu::Input& input, bool forPut);
    // The scoring patterns of the room's configuration, read once for each room record.
    const std::vector<MingTangConfig>& patternsOf(const PHZGameData& game, const Json& ziPai);

    tinghu search_;
    PHZTingData tingData_;
    std::vector<MingTangConfig> patterns_;
    std::optional<uint64_t> patternsSerial_;
};

}  // namespace phz
