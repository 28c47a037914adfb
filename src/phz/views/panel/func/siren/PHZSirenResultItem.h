#pragma once

#include <string>
#include <vector>

#include "core/view/BaseNode.h"
#include "phz/views/result/PHZSirenResultItemData.h"

namespace phz {

// One player's card of a private room's final result: rank badge, head and frame, nickname,
// owner and dismissal tags, the final score and the list of counts. Players of rank 1 get the
// winner's card.
class PHZSirenResultItem : public BaseNode {
public:
    static constexpr float kWidth = 400.f;
    static constexpr float kHeight = 491.f;
    static constexpr float kFrameScale = 1.38f;
    static constexpr int kNickChars = 5;
    static constexpr const char* kNoNick = "专业贴膜贴业专";

    explicit PHZSirenResultItem(PHZSirenResultItemData line);

    bool isWinner() const { return winner_; }
    // The lines of the count list, in order.
    static std::vector<std::string> pointLines(const PHZSirenResultItemData& line);
    // "+" before a score of 0 or more.
    static std::string scoreText(double score);

protected:
    void onLoad() override;

private:
    eng::Node* part(const char* path) const;
    void showHead();
    void showRank(const Json& rank);

    PHZSirenResultItemData line_;
    bool winner_;
};

}  // namespace phz
