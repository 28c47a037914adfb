#include "record/RecordImage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Json = RecordImage::Json;

// An image matches its record and nothing else: each way a later version can differ (a value,
// a key, a field more or fewer, a list's length or order, a nesting, a number's kind), a
// record cut short or run on, and values whose bytes could be read as another's.
TEST(RecordImage, MatchesOnlyTheRecordItWasMadeOf) {
    const Json goods = {{"mallId", 1001},
                        {"goodsName", "限时礼包1号"},
                        {"discount", 0.85},
                        {"levelLimit", false},
                        {"big", std::numeric_limits<std::uint64_t>::max()},
                        {"gainItem", {{{"itemId", 0}, {"num", "10000"}}, {{"itemId", 19}, {"num", 2}}}},
                        {"region", Json::array()},
                        {"extra", nullptr}};
    auto changed = [&goods](auto edit) {
        Json g = goods;
        edit(g);
        return g;
    };
    const Json differing[] = {
        changed([](Json& g) { g["mallId"] = 1002; }),
        changed([](Json& g) { g["goodsName"] = "限时礼包1"; }),
        changed([](Json& g) { g["discount"] = 0.8500001; }),
        changed([](Json& g) { g["levelLimit"] = true; }),
        changed([](Json& g) { g["gainItem"][1]["num"] = "2"; }),
        changed([](Json& g) {
            g["gainItem"].push_back({{"itemId", 108}});
        }),
        changed([](Json& g) { std::swap(g["gainItem"][0], g["gainItem"][1]); }),
        changed([](Json& g) { g["region"] = Json::object(); }),
        changed([](Json& g) { g["extra"] = Json::array(); }),
        changed([](Json& g) { g.erase("extra"); }),
        changed([](Json& g) { g["icon"] = ""; }),
        // A key renamed, its value kept.
        changed([](Json& g) {
            g["goodsname"] = g["goodsName"];
            g.erase("goodsName");
        }),
        // Equal as values, but a count sent another way is compared as a record.
        changed([](Json& g) { g["mallId"] = 1001.0; }),
        changed([](Json& g) { g["mallId"] = 1001u; }),
        Json::object(),
        nullptr,
        goods["gainItem"],
        Json::array({goods}),
        Json::binary({1, 2, 3}),
    };
    const RecordImage image(goods);
    EXPECT_TRUE(image.matches(goods));
    for (const Json& other : differing) EXPECT_FALSE(image.matches(other)) << other.dump();

    // Made again, the image follows its new record; one of nothing matches no record at all.
    RecordImage again(goods);
    again.assign(differing[0]);
    EXPECT_TRUE(again.matches(differing[0]));
    EXPECT_FALSE(again.matches(goods));
    EXPECT_FALSE(RecordImage().matches(nullptr));
    EXPECT_FALSE(RecordImage().matches(Json::object()));
    for (const Json& leaf : {Json(nullptr), Json(0), Json(""), Json(false), Json::array(), Json::object()})
        EXPECT_TRUE(RecordImage(leaf).matches(leaf)) << leaf.dump();
}

}  // namespace
