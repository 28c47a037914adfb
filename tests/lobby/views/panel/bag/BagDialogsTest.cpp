// The recycle and recharge dialogs against the peer: the amount the recycle box accepts and
// sends, the phone checks, the countdown, the saved numbers in the drop-down.
#include "common/views/DisplayUtils.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/bag/BagScreensBed.h"
#include "lobby/views/panel/bag/ItemDropDownListItem.h"
#include "lobby/views/panel/bag/ItemDropDownListPanel.h"
#include "lobby/views/panel/bag/ItemRechargePanel.h"
#include "lobby/views/panel/bag/ItemRecyclePanel.h"

namespace {

// Drives the recycle and the recharge dialog over a logged-in lobby. Each test calls start(),
// opens its dialog through the item store, types and taps as a player would, and then reads the
// dialog's getters, its labels, the toasts and the requests the peer received. The helpers hand
// back null or an empty string when something is not there, so the tests assert the dialog before
// they use it. Within a test the steps build on each other: the amount, the phone number and the
// request count left by one step are the start of the next.
class BagDialogsTest : public BagScreensBed {
protected:
    ItemRecyclePanel* openRecycle() {
        store().openRecyclePanel(store().getItemData(90));
        return dynamic_cast<ItemRecyclePanel*>(opened("ItemRecyclePanel"));
    }
    ItemRechargePanel* openRecharge() {
        store().useItem(store().getItemData(80));
        return dynamic_cast<ItemRechargePanel*>(opened("ItemRechargePanel"));
    }
    // The newest toast, or an empty string when none is up, since back() on an empty vector is
    // undefined.
    std::string lastToast() {
        std::vector<std::string> shown = toastTexts();
        return shown.empty() ? std::string() : shown.back();
    }
    // Gives an empty string for a node that is missing or is no edit box, the same as for an empty
    // box.
    static std::string boxText(BasePanel* p, const char* name) {
        auto* box = dynamic_cast<eng::EditBox*>(at(p, name));
        return box ? box->getText() : std::string();
    }
};

TEST_F(BagDialogsTest, TheRecycleAmountIsWholeWithinWhatIsHeldAndTheBoxShowsWhatIsSent) {
    start();
    ItemRecyclePanel* dialog = openRecycle();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(boxText(dialog, "edit"), "1");
    EXPECT_EQ(text(at(dialog, "txt_price")), "5元宝");
    // Seven of item 90 can be recycled at 5 each, so the price label goes to 7 * 5 = 35.
    tap(at(dialog, "btn_all"));
    EXPECT_EQ(boxText(dialog, "edit"), "7");
    EXPECT_EQ(text(at(dialog, "txt_price")), "35元宝");
    struct Row {
        const char* typed;
        int64_t amount;
    };
    // Each row starts from the amount the one before left.
    const Row rows[] = {{"100", 7}, {"2.5", 2}, {"0", 1}, {"abc", 1}, {"3", 3}, {"abc", 3}, {"-4", 1}, {"", 1}};
    // "100" is cut to the 7 held, "2.5" loses its fraction, and "0" and "-4" are raised to 1.
    // "abc" stands twice on purpose: after 1 it leaves 1 and after 3 it leaves 3, which shows that
    // text without a number keeps the last amount and does not fall back to the minimum.
    for (const Row& row : rows) {
        type(at(dialog, "edit"), row.typed, true);
        EXPECT_EQ(dialog->getRecycleCount(), row.amount) << row.typed;
        EXPECT_EQ(boxText(dialog, "edit"), std::to_string(row.amount)) << row.typed;
    }
    shoot("item_recycle_panel");
    type(at(dialog, "edit"), "2", true);
    tap(at(dialog, "btn"));
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("item.itemRecycle").size() == 1; }));
    const Json sent = bodyOf(receivedOn("item.itemRecycle")[0]);
    EXPECT_EQ(sent["itemInfo"]["num"], 2);
    EXPECT_EQ(sent["userInfo"]["uid"], kUserId);
    EXPECT_TRUE(closed("ItemRecyclePanel"));
    // btn_all gave 7 and 2 were sent, yet 6 is expected: the store must take the amount the push
    // carries, not work out 7 - 2 itself.
    EXPECT_TRUE(pumpUntil([] { return ItemController::getInstance().getItemCount(90) == 6; })) << "the peer's push";
}

TEST_F(BagDialogsTest, ThePhoneIsCheckedBeforeAnyRequestAndTheCountdownRunsSixtySeconds) {
    start();
    ItemRechargePanel* dialog = openRecharge();
    ASSERT_NE(dialog, nullptr);
    tap(at(dialog, "verification_button"));
    EXPECT_EQ(lastToast(), "请填写完整信息");
    struct Row {
        const char* phone;
        bool valid;
    };
    // Three of the refused numbers are eleven characters long but hold a space, a plus or a dash,
    // so length alone is not enough. The leading digit is free, as 23800138000 passes. The valid
    // number has to stay last, because the tap after the loop sends what the box then holds.
    const Row rows[] = {{"12345", false},       {"1380013800 ", false}, {"+8613800138", false},
                        {"138-0013800", false}, {"23800138000", true},  {"13800138000", true}};
    for (const Row& row : rows) {
        type(at(dialog, "phone"), row.phone);
        EXPECT_EQ(dialog->isPhoneValid(), row.valid) << row.phone;
        if (!row.valid) EXPECT_EQ(lastToast(), "请输入正确的手机号") << row.phone;
    }
    EXPECT_TRUE(receivedOn("item.usePhoneRechargeItem").empty());

    tap(at(dialog, "verification_button"));
    ASSERT_TRUE(pumpUntil([this] { return receivedOn("item.usePhoneRechargeItem").size() == 1; }));
    // Asking for a code goes out on the same path as the top-up itself, with an empty code in
    // "messages".
    EXPECT_EQ(bodyOf(receivedOn("item.usePhoneRechargeItem")[0])["messages"], "");
    ASSERT_TRUE(pumpUntil([&] { return !at(dialog, "verification_button")->isVisible(); }));
    EXPECT_EQ(text(at(dialog, "count")), "60S");
    shoot("item_recharge_panel");
    advance(59.0);
    EXPECT_EQ(text(at(dialog, "count")), "1S");
    EXPECT_FALSE(at(dialog, "verification_button")->isVisible());
    advance(1.0);
    EXPECT_EQ(dialog->getTime(), 0);
    EXPECT_TRUE(at(dialog, "verification_button")->isVisible());

    // A code of three characters is refused, but the number is saved first.
    type(at(dialog, "verification"), "123");
    tap(at(dialog, "ok_button"));
    EXPECT_EQ(lastToast(), "您输入的手机验证码错误！请重新输入！");
    // Still the one request from the code button: the short code is stopped before anything is
    // sent.
    EXPECT_EQ(receivedOn("item.usePhoneRechargeItem").size(), 1u);
    // Makes the number invalid again, so that the pick from the drop-down has a state to clear.
    type(at(dialog, "phone"), "12");
    EXPECT_FALSE(dialog->isPhoneValid());
    tap(at(dialog, "drop_button"));
    auto* dropDown = dynamic_cast<ItemDropDownListPanel*>(opened("ItemDropDownListPanel"));
    ASSERT_NE(dropDown, nullptr);
    ASSERT_FALSE(dropDown->getItemList().empty());
    EXPECT_EQ(dropDown->getItemList().front(), "13800138000") << "the number just saved comes first";
    advance(0.5);  // its drop-in animation
    // The two refusals' toasts would cover the list in the picture.
    ASSERT_TRUE(pumpUntil([this] { return toastTexts().empty(); }));
    shoot("item_drop_down");
    auto* list = dynamic_cast<eng::ListView*>(at(dropDown, "bg/list/listView"));
    ASSERT_NE(list, nullptr);
    auto* row = dynamic_cast<ItemDropDownListItem*>(list->getItem(0));
    ASSERT_NE(row, nullptr);
    tap(row->layout()->getChildByPath("label/phone"));
    EXPECT_TRUE(closed("ItemDropDownListPanel"));
    EXPECT_TRUE(dialog->isPhoneValid()) << "a picked number clears the invalid state";
    EXPECT_EQ(boxText(dialog, "phone"), "13800138000");

    // Four characters get past the length check that refused "123", and the dialog closes once the
    // peer has answered.
    type(at(dialog, "verification"), "1234");
    tap(at(dialog, "ok_button"));
    EXPECT_TRUE(closed("ItemRechargePanel")) << "closed on the top-up's success";
}

}  // namespace
