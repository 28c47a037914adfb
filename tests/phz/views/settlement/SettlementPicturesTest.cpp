// Pictures of the round result at its end, for two and three seats, kept as test artefacts.
#include "SettlementBed.h"
#include "core/ext/NodeEx.h"

namespace {

class SettlementPicturesTest : public SettlementBed {
protected:
    eng::Image shoot(const std::string& name) {
        hd_.stepFrames(1);
        return shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "settlement", name);
    }
    void backdrop() {
        hd_.scene().addChild(std::make_unique<eng::LayerColor>(eng::Color4B{24, 92, 60, 255}, 1334, 750), 0);
    }
};

TEST_F(SettlementPicturesTest, RoundResultAtItsEnd) {
    namespace X = phz::enums::XING_TYPE;
    backdrop();
    for (int seats : {3, 2}) {
        seat(seats, X::SHANGXING | X::XIAXING | X::ZONGXING, phz::enums::GAME_TYPE::BATTLE);
        Json settle = wonRound({{{"cardId", 6}, {"xingCounts", 2}}, {{"cardId", 2}, {"xingCounts", 3}}},
                               {4, 13, 2, 8, 2, 17, 1, 10, 20, 3, 6, 11, 15, 9, 18, 7, 5, 2, 19, 14, 12, 16, 3});
        settle["agentInfo"][0]["cardsInfo"]["handCardHuCounts"] = {3, 0, 0};
        settle["agentInfo"][0]["cardsInfo"]["deskCardHuCounts"] = {3, {{"huXi", 9}}};
        settle["agentInfo"][0]["settleInfo"]["chongTun"] = 2;
        if (seats == 2) settle["agentInfo"].erase(2);
        show(finishRoom(settle, 30, 15));
        advance(16);
        // Every score card reads: inside the screen and clear of the pile panel.
        const eng::Rect pile = NodeEx::getCascadeBoundingBox(*at("Center/DiCardBg")).world;
        for (int view = 1; view <= seats; ++view) {
            SCOPED_TRACE(view);
            const eng::Node* card = overlay_->getChildByName("score" + std::to_string(view));
            ASSERT_NE(card, nullptr);
            const eng::Rect box = NodeEx::getCascadeBoundingBox(*card).world;
            EXPECT_FALSE(box.intersectsRect(pile)) << "under the pile panel";
            EXPECT_GE(box.getMinX(), 0.f);
            EXPECT_LE(box.getMaxX(), 1334.f);
        }
        const eng::Image picture = shoot("round_result_" + std::to_string(seats) + "p");
        // The score cards dim the table: the backdrop's green is darker than drawn.
        const auto p = picture.at(20, 740);
        EXPECT_LT(p.g, 92);
        overlay_->removeFromParent();
        advance(1.0 / 60);
    }
}

}  // namespace
