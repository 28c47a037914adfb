// The mall's pictures over the peer's HTTP side: goods and ads show the pictures it serves; a
// picture it does not have and an address of another scheme leave the packaged default in
// their place, each failure logged once. Pictures go to test-artifacts/mall.
#include "MallScreensBed.h"
#include "common/config/ResConfig.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "lobby/views/panel/mall/MallGoodsItem.h"
#include "lobby/views/panel/mall/MallPanel.h"
#include "lobby/views/panel/mall/MallRecommandRegion.h"
#include "support/ServedPictures.h"

namespace {

using M = MallController;
using test_support::linesWith;
using test_support::showsDownloaded;
using test_support::textureOf;

// Opens the real mall panel and follows goods and ad pictures from the world's data to the texture
// a node ends up showing. The peer's HTTP record tells what was asked for, the captured log tells
// what failed, and the node's texture tells what the player sees. Downloads finish some frames
// after the panel opens, so the checks pump frames until the picture or the answer is there.
class MallPicturesTest : public MallScreensBed {
protected:
    std::string served(const std::string& name) const { return peerHttp->baseUrl() + "/pictures/" + name; }
    // Finds the row by its displayed mall id and returns its picture node, or null when the list,
    // the row or the node is missing. The tests call it afresh on each poll, so no node pointer is
    // held while frames run.
    static eng::Node* goodsIcon(MallPanel* p, const std::string& mallId) {
        auto* list = dynamic_cast<eng::ListView*>(at(static_cast<BaseView*>(p->getShowLayer())->layout(), "list"));
        if (!list) return nullptr;
        for (eng::Node* row : list->getItems()) {
            auto* item = dynamic_cast<MallGoodsItem*>(row);
            if (item && item->getMallIdText() == mallId) return at(item->layout(), "icon/goods");
        }
        return nullptr;
    }
    // Compares the exact path and counts repeats, so it can show both that a picture was fetched
    // once and that it was never asked for.
    int fetched(const std::string& path) const {
        int n = 0;
        for (const peer::PeerHttpRecord& r : peerHttp->script().received()) n += r.path == path;
        return n;
    }
    // The world's goods with those pictures in place of their own.
    static Json goodsPictured(const std::map<int, std::string>& icons) {
        // Works on a fresh copy of the world's goods. Entries whose id is not in the map keep
        // their own icon.
        Json goods = worldFile("mall.json")["mall"]["goods"];
        for (Json& g : goods) {
            const auto it = icons.find(g.value("mallId", 0));
            if (it != icons.end()) g["icon"] = it->second;
        }
        return goods;
    }
};

TEST_F(MallPicturesTest, GoodsAndAdsShowThePicturesThePeerServes) {
    begin();
    auto* p = openAt<MallPanel>(M::MallRegion::GOLD);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(goodsIcon(p, "1001"), nullptr);
    EXPECT_TRUE(pumpUntil([&] {
        return showsDownloaded(goodsIcon(p, "1001"), served("goods_gold_small.png")) &&
               showsDownloaded(goodsIcon(p, "1003"), served("goods_gold_large.png"));
    })) << textureOf(goodsIcon(p, "1001"));
    EXPECT_EQ(goodsIcon(p, "1001")->getContentSize(), eng::Size(180, 180)) << "the served picture's own size";
    shoot("mall_served_goods");

    // The region changes inside the open panel, so the shown layer is fetched again afterwards
    // instead of reusing the gold one.
    p->updateRegion(M::MallRegion::RECOMMEND);
    advance(0.3);
    auto* recommend = dynamic_cast<MallRecommandRegion*>(p->getShowLayer());
    ASSERT_NE(recommend, nullptr);
    auto* pages = dynamic_cast<eng::PageView*>(at(recommend->layout(), "adNode/pageview"));
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->getPageCount(), 3u);
    EXPECT_TRUE(pumpUntil([&] {
        for (std::size_t i = 0; i < pages->getPageCount(); ++i) {
            // Pages count from 0 and the picture files from 1: page 0 must show mall_ad_1.png and
            // page 2 mall_ad_3.png.
            if (!showsDownloaded(at(pages->getPage(i), "picture"), served("mall_ad_" + std::to_string(i + 1) + ".png")))
                return false;
        }
        return true;
    }));
    EXPECT_EQ(fetched("/pictures/mall_ad_1.png"), 1) << "kept once downloaded";
    shoot("mall_served_ads");
}

TEST_F(MallPicturesTest, AMissingPictureAndAnotherSchemeLeaveTheDefaultInPlace) {
    const std::string missing = "{http}/pictures/none.png";
    const std::string foreign = "ftp://127.0.0.1/goods.png";
    // Capturing begins before the mall is started, so the lines of the first download attempts are
    // in it.
    testing::internal::CaptureStdout();
    begin(200, {{"goods", goodsPictured({{1001, missing}, {1003, foreign}})}});
    auto* p = openAt<MallPanel>(M::MallRegion::GOLD);
    ASSERT_TRUE(p && goodsIcon(p, "1001") && goodsIcon(p, "1003"));
    // No downloads in flight is also true before the first one starts, so the request must have
    // been seen as well.
    const bool asked = pumpUntil([&] {
        // Asked, and the answer taken in: the peer records a request as it arrives.
        return fetched("/pictures/none.png") > 0 && ResManager::getInstance().getDownloadsInFlight() == 0;
    });
    advance(1);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(asked);
    const std::string fallback = std::string(ResConfig::COMMON_ITEM_PATH) + "item_default.png";
    for (const char* id : {"1001", "1003"}) {
        EXPECT_NE(textureOf(goodsIcon(p, id)).find(fallback), std::string::npos)
            << id << ": " << textureOf(goodsIcon(p, id));
    }
    // Compared with the number of fetches rather than with 1: the client may ask again, as long as
    // every failed answer leaves one line.
    EXPECT_EQ(linesWith(log, "download failed: status 404"), fetched("/pictures/none.png")) << "one line a fetch";
    EXPECT_EQ(linesWith(log, "refused picture address:" + foreign), 1);
    // The address of the other scheme is turned down before any request, so its path never shows
    // up in the peer's record.
    EXPECT_EQ(fetched("/goods.png"), 0);
    EXPECT_EQ(linesWith(log, "load sprite error"), 0);
    shoot("mall_missing_pictures");
}

}  // namespace
