#include <gtest/gtest.h>

#include "common/controller/LoginController.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace {

class LoginControllerTest : public eng::test::HeadlessDirectorTest {};

TEST_F(LoginControllerTest, NobodyIsLoggedInBeforeTheFirstAcceptedLogin) {
    LoginController& login = LoginController::getInstance();
    EXPECT_EQ(&login, &LoginController::getInstance());
    EXPECT_EQ(login.getCurUser(), nullptr);
    EXPECT_EQ(login.getCurUserID(), "");
}

}  // namespace
