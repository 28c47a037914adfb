/*
 * Shows a single text line from its own small layout, coloured by whether the card is the
 * winner's. Text and flag are stored at construction and applied in onLoad.
 */
#include "phz/views/panel/func/siren/resultPoint.h"

#include "engine/core/Color3B.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/result/ResultViewKit.h"

namespace phz {
namespace {

constexpr eng::Color3B kWinnerColour{141, 106, 60};
constexpr eng::Color3B kOtherColour{56, 91, 103};

}  // namespace

resultPoint::resultPoint(std::string text, bool isWinner)
    : BaseNode("resultPoint", std::string(resIndex::RES_LAYOUT) + resIndex::LAYOUT_SIREN_POINT),
      text_(std::move(text)),
      isWinner_(isWinner) {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0});
}

void resultPoint::onLoad() {
    eng::Node* label = layout() ? layout()->getChildByPath("item/txt") : nullptr;
    // An empty text shows the dashes of kMissing, so the row never looks blank in the list.
    ResultViewKit::setText(label, text_.empty() ? kMissing : text_);
    ResultViewKit::setTextColor(label, isWinner_ ? kWinnerColour : kOtherColour);
}

}  // namespace phz
