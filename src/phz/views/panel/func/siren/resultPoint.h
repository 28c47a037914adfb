#pragma once

#include <string>

#include "core/view/BaseNode.h"

namespace phz {

// One line of a final-result card's counts, in the card's colour.
class resultPoint : public BaseNode {
public:
    static constexpr float kWidth = 320.f;
    static constexpr float kHeight = 36.f;
    static constexpr const char* kMissing = "-------";

    resultPoint(std::string text, bool isWinner);

protected:
    void onLoad() override;

private:
    std::string text_;
    bool isWinner_;
};

}  // namespace phz
