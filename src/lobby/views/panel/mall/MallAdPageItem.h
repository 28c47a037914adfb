#pragma once

#include "core/view/BaseNode.h"
#include "lobby/model/MallAdData.h"

// One page of the recommend region's ad carousel: the ad's picture at the page's centre; a tap
// leads where the ad points. It keeps its own copy of the ad.
class MallAdPageItem : public BaseNode {
public:
    static constexpr float WIDTH = 812;
    static constexpr float HEIGHT = 278;

    explicit MallAdPageItem(const MallAdData& ad);

    const MallAdData& getData() const { return ad_; }

private:
    MallAdData ad_;
};
