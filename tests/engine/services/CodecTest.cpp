/*
 * Checks digests, compression and JSON conversion as plain calls that need no object, so the cases
 * share no state. Bad input is expected to come back as an empty result instead of an exception,
 * which is why good results can be compared directly with a plain string.
 */
#include "engine/services/JsonUtil.h"
#include "engine/services/Md5.h"
#include "engine/services/ZlibCodec.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(Md5Test, KnownDigests) {
    EXPECT_EQ(eng::Md5::hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(eng::Md5::hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(eng::Md5::hex("http://127.0.0.1/head.png"), eng::Md5::hex("http://127.0.0.1/head.png"));
    EXPECT_NE(eng::Md5::hex("http://127.0.0.1/a.png"), eng::Md5::hex("http://127.0.0.1/b.png"));

    TempDir dir;
    std::string big(200000, 'q');
    // The temporary stream dies at the end of this statement, which flushes and closes the file
    // before it is hashed.
    std::ofstream(dir / "f", std::ios::binary) << big;
    EXPECT_EQ(eng::Md5::fileHex(dir / "f"), eng::Md5::hex(big));
    EXPECT_FALSE(eng::Md5::fileHex(dir / "missing").has_value());
}

TEST(ZlibCodecTest, RoundTripInZlibFormat) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "[SCRIPT-print] line " + std::to_string(i) + "\n";
    std::string packed = eng::ZlibCodec::deflate(text);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x78);  // zlib header, default window
    EXPECT_LT(packed.size(), text.size() / 4);
    EXPECT_EQ(eng::ZlibCodec::inflate(packed), text);
    EXPECT_EQ(eng::ZlibCodec::inflate(eng::ZlibCodec::deflate("")), "");
}

TEST(ZlibCodecTest, BadOrOversizedInputGivesNothing) {
    std::string packed = eng::ZlibCodec::deflate(std::string(100000, 'a'));
    // Dropping just the last byte cuts into the checksum that ends a zlib stream, so all of the
    // text may already have decoded and the result must still be refused.
    for (const std::string& bad : {std::string(), std::string("not zlib at all"), packed.substr(0, packed.size() / 2),
                                   packed.substr(0, packed.size() - 1)})
        EXPECT_FALSE(eng::ZlibCodec::inflate(bad).has_value()) << bad.size();
    // The second argument caps the unpacked size and is inclusive: 100000 bytes fail under a cap
    // of 1000 and pass under one of exactly 100000.
    EXPECT_FALSE(eng::ZlibCodec::inflate(packed, 1000).has_value());
    EXPECT_TRUE(eng::ZlibCodec::inflate(packed, 100000).has_value());
}

TEST(JsonUtilTest, ParseGivesNothingForTextThatDoesNotDecode) {
    auto ok = eng::JsonUtil::parse(R"({"md5":"abc","n":[1,2]})", "profile.json");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ((*ok)["md5"], "abc");
    // Besides unfinished text, a complete value followed by more, as in "1 2", has to fail.
    for (const char* bad : {"", "{", "[1,", "nul", "{\"a\":1}}", "\xff\xfe", "{'a':1}", "1 2"})
        EXPECT_FALSE(eng::JsonUtil::parse(bad, "reply").has_value()) << bad;
    std::string deep(100000, '[');
    EXPECT_FALSE(eng::JsonUtil::parse(deep).has_value());
    // Deep but well formed: decodes without exhausting the stack.
    EXPECT_TRUE(eng::JsonUtil::parse(deep + std::string(100000, ']')).has_value());
}

TEST(JsonUtilTest, DumpNeverThrows) {
    // The byte 0xff cannot occur in UTF-8, and the JSON library's default dump throws on it.
    nlohmann::json value = {{"name", std::string("bad \xff utf8")}, {"n", 1}};
    std::string text;
    ASSERT_NO_THROW(text = eng::JsonUtil::dump(value));
    EXPECT_NE(text.find("\"n\":1"), std::string::npos);
    EXPECT_NE(eng::JsonUtil::dump(value, 2).find('\n'), std::string::npos);
}

}  // namespace
