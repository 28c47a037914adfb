/*
 * Pins down what UserData returns for missing, mistyped and complete player records. A record goes
 * in through the constructor and is read through getters that fall back to a default instead of
 * failing; the update methods change the record, and later getter calls see the change. Binding
 * details arrive separately through updateBindInfo, and toString gives the text to save.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/config/ResConfig.h"
#include "common/model/UserData.h"

namespace {

const std::string kDefaultHead = ResConfig::COMMON_DEFAULT_HEAD;

TEST(UserData, WithoutARecordEveryGetterGivesItsDefault) {
    for (const Json& nothing : {Json(), Json("not a record")}) {
        UserData user(nothing);
        // Without a record the id is "0"; a record whose guid is not text gives an empty id
        // instead, as the next test shows.
        EXPECT_EQ(user.getUserId(), "0");
        EXPECT_EQ(user.getUserCode(), -1);
        EXPECT_EQ(user.getName(), "No User");
        EXPECT_EQ(user.getSex(), 0);
        EXPECT_EQ(user.getHead(), kDefaultHead);
        EXPECT_EQ(user.getHeadFrame(), "");
        EXPECT_EQ(user.getLocation(), "");
        EXPECT_EQ(user.getLocationDesc(), "未授权定位");
        EXPECT_EQ(user.getToken(), "");
        user.updateHead("head/1.png");
        user.updateHeadFrame(7);
        EXPECT_EQ(user.getHead(), kDefaultHead) << "no record to write into";
        EXPECT_EQ(user.getHeadFrame(), "");
    }
}

TEST(UserData, FieldsOfTheWrongTypeReadAsAbsent) {
    // Nothing is converted between types: the text "77" does not become the code 77 but gives -1,
    // and the number 12 gives no id.
    UserData user(Json{{"guid", 12}, {"code", "77"}, {"nickName", 3}, {"sex", "m"}, {"location", 1}});
    EXPECT_EQ(user.getUserId(), "");
    EXPECT_EQ(user.getUserCode(), -1);
    EXPECT_EQ(user.getName(), "No User");
    EXPECT_EQ(user.getSex(), 0);
    EXPECT_EQ(user.getLocationDesc(), "未授权定位");

    UserData good(Json{{"guid", "1001-3"}, {"code", 884213}, {"nickName", "阿明"}, {"sex", 2}});
    EXPECT_EQ(good.getUserId(), "1001-3");
    EXPECT_EQ(good.getUserCode(), 884213);
    EXPECT_EQ(good.getName(), "阿明");
    EXPECT_EQ(good.getSex(), 2);
}

TEST(UserData, HeadFollowsTheWebHeadThenTheChosenAvatar) {
    struct Case {
        const char* what;
        Json record;
        // nullopt means that getHead gives no value at all, which is not the same as the default
        // head; it comes when the record has neither headimgurl nor avatar.
        std::optional<std::string> head;
    };
    // A headimgurl with text in it decides alone: "wx/1.png" lacks http and gives the default,
    // although the avatar head/3.png is there. Only when it is empty or absent does the avatar
    // count, and an empty avatar gives the default again.
    const Case cases[] = {
        {"empty web head, empty avatar", {{"headimgurl", ""}, {"avatar", ""}}, kDefaultHead},
        {"empty web head, no avatar", {{"headimgurl", ""}}, kDefaultHead},
        {"no web head, no avatar", {{"guid", "1-1"}}, std::nullopt},
        {"no web head, avatar", {{"avatar", "head/3.png"}}, "head/3.png"},
        {"no web head, empty avatar", {{"avatar", ""}}, kDefaultHead},
        {"empty web head, avatar", {{"headimgurl", ""}, {"avatar", "head/3.png"}}, "head/3.png"},
        {"web head without http", {{"headimgurl", "wx/1.png"}, {"avatar", "head/3.png"}}, kDefaultHead},
        {"web head", {{"headimgurl", "http://img/1.jpg"}, {"avatar", "head/3.png"}}, "http://img/1.jpg"},
        {"web head not text", {{"headimgurl", 5}}, kDefaultHead},
    };
    for (const Case& c : cases) EXPECT_EQ(UserData(c.record).getHead(), c.head) << c.what;

    // This record has no head of its own, so the value read back can only come from updateHead.
    UserData user(Json{{"guid", "1-1"}});
    user.updateHead("head/5.png");
    EXPECT_EQ(user.getHead(), "head/5.png");
}

TEST(UserData, HeadFrameIsKeptAsText) {
    UserData user(Json{{"guid", "1-1"}});
    // A frame that was never set reads as nullopt, while one cleared with "" reads as empty text,
    // so callers can tell the two apart.
    EXPECT_EQ(user.getHeadFrame(), std::nullopt) << "never set";
    // The number is turned into text on writing: 30021 is stored under avatarFrame as "30021".
    user.updateHeadFrame(30021);
    EXPECT_EQ(user.getHeadFrame(), "30021");
    EXPECT_EQ(user.userData["avatarFrame"], "30021");
    user.updateHeadFrame("");
    EXPECT_EQ(user.getHeadFrame(), "");
}

TEST(UserData, LocationDescNeedsCityAndDistrict) {
    struct Case {
        // The location field carries JSON inside a text, which getLocationDesc has to parse
        // itself. Text that does not parse, an array, and a city or district that is empty,
        // missing or not text all end in the same fallback.
        Json location;
        const char* desc;
    };
    const Case cases[] = {
        {R"({"city":"长沙市","district":"岳麓区"})", "长沙市 岳麓区"},
        {R"({"city":"长沙市","district":""})", "未授权定位"},
        {R"({"city":"长沙市"})", "未授权定位"},
        {R"({"city":"","district":"岳麓区"})", "未授权定位"},
        {R"({"city":"长沙市","district":7})", "未授权定位"},
        {"{not json", "未授权定位"},
        {"[1,2]", "未授权定位"},
        {"", "未授权定位"},
    };
    for (const Case& c : cases) {
        UserData user(Json{{"location", c.location}});
        EXPECT_EQ(user.getLocationDesc(), c.desc) << c.location;
    }
}

TEST(UserData, BindingsExistWhenTheirRecordIsPresent) {
    UserData user(Json{{"guid", "1-1"}});
    EXPECT_FALSE(user.isBindPhone());
    EXPECT_FALSE(user.isBindWechat());
    EXPECT_FALSE(user.isBindIDCard());
    EXPECT_EQ(user.getBindPhoneDesc(), "未绑定");
    EXPECT_EQ(user.getBindWechatDesc(), "未绑定");
    EXPECT_EQ(user.getBindIDDesc(), "未认证");
    EXPECT_TRUE(user.getBindIDCard().is_null());

    // One call can bring several bindings; each description is then taken from its own record: the
    // phone, the nickName or the idCard.
    user.updateBindInfo({{"bindPhoneInfo", {{"phone", "138****0000"}}},
                         {"bindWxInfo", {{"nickName", "wx name"}}},
                         {"bindCardInfo", {{"idCard", "4301**********1234"}, {"name", "张"}}}});
    EXPECT_TRUE(user.isBindPhone());
    EXPECT_TRUE(user.isBindWechat());
    EXPECT_TRUE(user.isBindIDCard());
    EXPECT_EQ(user.getBindPhoneDesc(), "138****0000");
    EXPECT_EQ(user.getBindWechat(), "wx name");
    EXPECT_EQ(user.getBindIDDesc(), "4301**********1234");
    EXPECT_EQ(user.getBindIDCard()["name"], "张");

    // Being bound and having a description are judged apart. The nickName 5 is not text, so the
    // description falls back to the unbound one, yet the record is there and still counts as
    // bound.
    user.updateBindInfo({{"bindPhoneInfo", nullptr}, {"bindWxInfo", {{"nickName", 5}}}});
    EXPECT_FALSE(user.isBindPhone()) << "a null record is no binding";
    EXPECT_TRUE(user.isBindWechat());
    EXPECT_EQ(user.getBindWechatDesc(), "未绑定");
}

TEST(UserData, SavedRecordHoldsTheUserRecordAndToken) {
    UserData user(Json{{"guid", "1-1"}, {"nickName", "n"}});
    user.token = "tk";
    // The new record replaces the old one instead of being merged into it, so nickName is gone
    // from the saved text. The token is set apart from the record and is saved beside it.
    user.updateServerData(Json{{"guid", "2-1"}});
    const Json saved = Json::parse(user.toString());
    EXPECT_EQ(saved, (Json{{"userInfo", {{"guid", "2-1"}}}, {"token", "tk"}}));
}

}  // namespace
