#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "phz/views/util/NodePool.h"

namespace phz {

class DeskCard;
class PHZRateResultData;
class PHZRateUserItem;

// The body of the gold-table result: the player list on the left; for the player shown, the
// hand and desk cards (hu-xi under the winner's columns, the hu card marked), the scoring lines,
// the round score and the outcome pictures; for the own player the gold and rating changes.
// Card views are reused through a pool of its own.
class PHZRateItemResult : public BaseNode {
public:
    static constexpr float kWidth = 1240.f;
    static constexpr float kHeight = 520.f;
    static constexpr float kCardScale = 1.2f;
    static constexpr std::size_t kPoolLimit = 30;
    static constexpr int kHuXiFontSize = 32;
    static constexpr int kLineFontSize = 23;
    static constexpr float kPartGap = 30.f;

    enum class Outcome { WON, PING, LOSE };
    static Outcome outcomeOf(double score);
    // The seat slot (0 self, 1 right, 2 top, 3 left) of a view id at a table of `players`;
    // none for a view the table does not have.
    static std::optional<int> seatSlot(int players, int viewId);
    // "得分:" and the score, right-aligned in 5 places ("+" before a score above 0), in 6 for 0.
    static std::string scoreText(double score);
    // "+" before a change above 0, else the plain number.
    static std::string changeText(double change);

    explicit PHZRateItemResult(std::shared_ptr<const PHZRateResultData> record);

    // Selects row `position` of the list and shows its player.
    void selectRow(std::size_t position);
    void showPlayer(const std::string& guid);
    const std::vector<PHZRateUserItem*>& rows() const { return rows_; }
    const std::string& shownGUid() const { return shown_; }
    std::size_t poolSize() const { return pool_.getSize(); }

protected:
    void onLoad() override;

private:
    eng::Node* part(const char* path) const;
    void fillRows();
    // Draws the columns into a part; a missing list keeps what the part shows.
    void drawColumns(eng::Node& part, const Json& columns, const Json* huXi);
    std::unique_ptr<DeskCard> takeCard(int value);
    void recycle(eng::Node& part);
    void markHuCard(int huCard);
    void layoutCardBox();
    void showLines(const std::string& guid);
    void showOutcome(const std::string& guid);

    std::shared_ptr<const PHZRateResultData> record_;
    std::vector<PHZRateUserItem*> rows_;
    std::string shown_;
    NodePool pool_{kPoolLimit};
};

}  // namespace phz
