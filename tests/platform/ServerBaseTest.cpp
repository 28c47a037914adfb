// The client's server address: built in, or named by PHZ_SERVER_URL (which --server sets), and
// only when it is an http(s) address.
#include <stdlib.h>

#include <gtest/gtest.h>

#include "config/PlatformSettings.h"
#include "config/ServerBase.h"
#include "platform/PlatformEdition.h"
#include "platform/PlatformRecord.h"

namespace {

class ServerBaseTest : public ::testing::Test {
protected:
    // The variable belongs to the whole process, so an address left behind by one test would be
    // read by the next. Clearing it here also covers a test that stopped early at an ASSERT.
    void TearDown() override { unsetenv(ServerBase::ENV_VAR); }
};

TEST_F(ServerBaseTest, OnlyHttpAddressesAreTakenEndingInASlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:9000", "http://127.0.0.1:9000/"},
        {"https://peer.example/base/", "https://peer.example/base/"},
        {"http://[::1]:8080/", "http://[::1]:8080/"},
        {"ftp://127.0.0.1/", nullptr},
        {"127.0.0.1:8080", nullptr},
        {"http://", nullptr},
        {"http:///path", nullptr},
        {"http://a b/", nullptr},
        {"http://a\"b/", nullptr},
        {"", nullptr},
    };
    for (const auto& [given, want] : cases) {
        const std::optional<std::string> got = ServerBase::normalise(given);
        if (want) {
            EXPECT_EQ(got, std::optional<std::string>(want)) << given;
        } else {
            EXPECT_FALSE(got) << given;
        }
    }
}

TEST_F(ServerBaseTest, TheEnvironmentPointsTheEditionsAtAnotherServer) {
    EXPECT_EQ(PlatformEdition::shipped().fields["webUrl"], kEditionSettings.webUrl);
    setenv(ServerBase::ENV_VAR, "http://127.0.0.1:39001", 1);
    // The same calls now give the other address, so the variable has to be read again after it
    // changes, not once per process.
    EXPECT_EQ(PlatformEdition::shipped().fields["webUrl"], "http://127.0.0.1:39001/");
    EXPECT_EQ(PlatformEdition::shipped().fields["configUrl"], "http://127.0.0.1:39001/");
    EXPECT_EQ(PlatformRecord::defaults().webUrl, "http://127.0.0.1:39001/");
    // An unusable value counts as no value: the built-in address returns, not the one set before.
    setenv(ServerBase::ENV_VAR, "not an address", 1);
    EXPECT_EQ(PlatformRecord::defaults().webUrl, kEditionSettings.webUrl);
}

TEST_F(ServerBaseTest, TheOptionSetsTheEnvironmentAndLeavesTheOtherArguments) {
    std::vector<std::string> args = {"--headless", "--server", "http://127.0.0.1:39002", "--frames", "3"};
    std::string error;
    ASSERT_TRUE(ServerBase::takeOption(args, error));
    EXPECT_EQ(args, (std::vector<std::string>{"--headless", "--frames", "3"}));
    // The stored address has gained its slash, so the option's value was normalised before it was
    // set.
    EXPECT_STREQ(getenv(ServerBase::ENV_VAR), "http://127.0.0.1:39002/");
    std::vector<std::string> bad = {"--server", "file:///etc/passwd"};
    EXPECT_FALSE(ServerBase::takeOption(bad, error));
    EXPECT_FALSE(error.empty());
    // The error text may still be the one from the call above, so only the result is checked.
    std::vector<std::string> missing = {"--server"};
    EXPECT_FALSE(ServerBase::takeOption(missing, error));
}

}  // namespace
