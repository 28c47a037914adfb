// Switches the version reply turns off stay off for the run, whether the reply names them as
// numbers or as texts.
#include <gtest/gtest.h>

#include "common/controller/FuncOpenCheck.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class FuncOpenCheckTest : public eng::test::HeadlessDirectorTest {};

TEST_F(FuncOpenCheckTest, EverySwitchIsOpenUntilMasked) {
    FuncOpenCheck& funcs = FuncOpenCheck::getInstance();
    for (int id = FuncOpenCheck::PHONE_QUICK_LOGIN; id <= FuncOpenCheck::HELP_URL; ++id) EXPECT_TRUE(funcs.isOpen(id));
}

TEST_F(FuncOpenCheckTest, TextAndNumberIdsMaskTheSameSwitchAndTheMaskOnlyGrows) {
    FuncOpenCheck& funcs = FuncOpenCheck::getInstance();
    funcs.setMaskMap(Json::array({"1009", 1010, nullptr, Json::object(), 1.5}));
    EXPECT_FALSE(funcs.isOpen(FuncOpenCheck::CUSTOMER_HELPER));
    EXPECT_FALSE(funcs.isOpen(FuncOpenCheck::GOLD_TRANS));
    EXPECT_TRUE(funcs.isOpen(FuncOpenCheck::IM_CHAT));

    funcs.setMaskMap(Json::array({1011}));
    funcs.setMaskMap(Json::array());
    funcs.setMaskMap("1012");  // not a list: ignored
    EXPECT_FALSE(funcs.isOpen(FuncOpenCheck::CUSTOMER_HELPER)) << "nothing turns a switch on again";
    EXPECT_FALSE(funcs.isOpen(FuncOpenCheck::IM_CHAT));
    EXPECT_TRUE(funcs.isOpen(FuncOpenCheck::MIN_GAME_DOWN));
}

}  // namespace
