#include <gtest/gtest.h>

#include <vector>

#include "common/controller/ItemController.h"

namespace {

TEST(ItemController, CachedConfigurationsAnswerAtOnceAndMissingOnesWhenTheyArrive) {
    ItemController store;
    EXPECT_THROW(ItemController second, std::logic_error);
    store.updateItemConfigs(Json::array({{{"itemId", 19}, {"name", "gold"}}}));
    std::vector<Json> answers;
    store.getItemConfigWithCallBack({19}, [&](const Json& a) { answers.push_back(a); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["itemConfList"][0]["name"], "gold");

    store.getItemConfigWithCallBack({2623, 19, 0}, [&](const Json& a) { answers.push_back(a); });
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(store.getPendingItemIds(), (std::vector<int>{2623, 0}));
    store.updateItemConfigs(Json::array({{{"itemId", 2623}}}));
    EXPECT_EQ(answers.size(), 1u) << "one id still missing";
    store.updateItemConfigs(Json::array({{{"itemId", 0}}, "not a record", {{"itemId", "bad"}}}));
    ASSERT_EQ(answers.size(), 2u);
    const Json& list = answers[1]["itemConfList"];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["itemId"], 2623) << "in the order asked";
    EXPECT_EQ(list[1]["itemId"], 19);
    EXPECT_TRUE(store.getPendingItemIds().empty());
    EXPECT_EQ(store.getItemConfigByID(5), nullptr);
}

}  // namespace
