/*
 * Encodes JSON records to protobuf bytes and back, using message types loaded at run time from the
 * built descriptor set. The fixture loads that set into a fresh codec for each test, and it must
 * be loaded before any type can be found.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "core/message/grpc/ProtobufCodec.h"

namespace {

// Read in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, not an error.
std::string descriptorSet() {
    std::ifstream in(std::string(PHZ_RES_BUILD_DIR) + "/proto/connector.pb", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ProtobufCodecTest : public ::testing::Test {
protected:
    // EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    ProtobufCodecTest() { EXPECT_TRUE(codec.load(descriptorSet())); }
    ProtobufCodec codec;
};

TEST_F(ProtobufCodecTest, RoundTripKeepsPresence) {
    EXPECT_TRUE(codec.load(descriptorSet())) << "loading twice is harmless";
    const Json full = {{"requestId", "3"}, {"path", "room.join"}, {"statusCode", 1000}, {"timestamp", 1700000000123LL},
                       {"json", ""},       {"error", "no"}};
    auto bytes = codec.encode("ConnectResponse", full);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(codec.decode("ConnectResponse", *bytes), full) << "an empty json text is present";

    // Fields that were not set must stay out of the decoded record instead of coming back with
    // default values.
    auto bare = codec.encode("ConnectResponse", {{"timestamp", 5}});
    ASSERT_TRUE(bare);
    EXPECT_EQ(codec.decode("ConnectResponse", *bare), Json({{"timestamp", 5}})) << "no json field at all";
}

TEST_F(ProtobufCodecTest, RefusesWhatDoesNotFit) {
    EXPECT_FALSE(codec.encode("NoSuchType", Json::object()));
    EXPECT_FALSE(codec.encode("ConnectRequest", Json::array()));
    EXPECT_FALSE(codec.encode("ConnectRequest", {{"path", 5}}));
    EXPECT_FALSE(codec.encode("ConnectResponse", {{"statusCode", "x"}}));
    EXPECT_TRUE(codec.encode("ConnectRequest", {{"unknownField", 1}})) << "unknown names are ignored";
    EXPECT_FALSE(codec.decode("ConnectResponse", std::string("\xff\xff\xff\xff\x0f", 5)));
    EXPECT_FALSE(codec.decode("NoSuchType", ""));
    EXPECT_FALSE(codec.load("not a descriptor set"));
    EXPECT_FALSE(ProtobufCodec().hasType("ConnectRequest")) << "each codec has its own pool";
}

}  // namespace
