#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/ActionHandle.h"

namespace eng {
class Label;
}

namespace phz {

class PHZSettlementData;

// One player's score card on the round result: the score counted up from 0, the capped
// marks and the scoring details on the win face, the discarder's tag on the lose face.
// It fills itself when it enters the screen, drawn at 0.8 scale from its top-left corner.
class PHZSettlementScores : public BaseNode {
public:
    static constexpr int HU = 1;
    static constexpr int DIANPAO = 2;
    static constexpr float kScale = 0.8f;
    static constexpr float kCountInterval = 0.07f;

    PHZSettlementScores(std::shared_ptr<const PHZSettlementData> record, std::string guid);

    // The win face's details: the hu count, self-draw, chongtun, dao and the named scoring
    // patterns, each with seven spaces after it and a line break after every third.
    static std::string detailsText(const Json& settleInfo);
    // The count step of a shown score: |score| * 7 / 40, at least 1.
    static long long countStep(long long score);
    // Sets the label to the score, then counts from 0 to it every 0.07 s.
    void scoreLinerUpdate(eng::Label& label, long long score);

protected:
    void onLoad() override;

private:
    void showWin(const Json& info, long long score);
    void showLose(const Json& info, long long score);
    void countTick(eng::Label& label);

    std::shared_ptr<const PHZSettlementData> record_;
    std::string guid_;
    long long target_ = 0;
    long long count_ = 0;
    std::optional<eng::ActionHandle> counting_;
};

}  // namespace phz
