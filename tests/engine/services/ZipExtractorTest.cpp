/*
 * Checks that a zip archive is extracted completely or not at all. makeZip() builds real archives
 * with libzip, some hostile by their entry names, links or sizes and some damaged afterwards byte
 * by byte. After extract() the tests compare TempDir::listing() with the exact tree expected,
 * which also exposes leftover temporary files and entries that landed beside the target. The
 * archive therefore sits in the same TempDir as the target and appears in those listings.
 */
#include "engine/services/ZipExtractor.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <random>

namespace {

// A name ending in a slash stands for a folder, whose content is ignored. The name must not be
// empty, since makeZip() looks at its last character.
struct Entry {
    std::string name;
    std::string content;
    bool link = false;  // content is the link target
};

// Writes a zip archive holding `entries`, in order.
void makeZip(const std::string& path, const std::vector<Entry>& entries) {
    int error = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    for (const Entry& e : entries) {
        if (e.name.back() == '/') {
            ASSERT_GE(zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        // With 0 as the last argument libzip neither copies nor frees the buffer. It is read in
        // zip_close(), so the entries must stay alive and unchanged until then.
        zip_source_t* src = zip_source_buffer(za, e.content.data(), e.content.size(), 0);
        zip_int64_t index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0) << e.name;
        // Unix keeps the file mode in the upper 16 bits of the external attributes; the S_IFLNK
        // type there is what turns this entry into a symbolic link.
        if (e.link)
            zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(za), 0);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ZipExtractorTest, ExtractsNestedFilesAndMergesIntoAnExistingFolder) {
    TempDir dir;
    std::string target = dir / "im/";
    std::filesystem::create_directories(target);
    std::ofstream(target + "im.zip") << "the downloaded archive";
    std::ofstream(target + "index.bundle") << "old";
    makeZip(dir / "a.zip", {{"index.bundle", "new"}, {"assets/", ""}, {"assets/img/a.png", "png"}});

    eng::ZipResult r = eng::ZipExtractor::extract(dir / "a.zip", target);
    ASSERT_TRUE(r.has_value()) << r.error();
    EXPECT_EQ(readAll(target + "index.bundle"), "new");
    EXPECT_EQ(readAll(target + "assets/img/a.png"), "png");
    EXPECT_EQ(readAll(target + "im.zip"), "the downloaded archive");
    // The folder assets/img has no entry of its own in the archive, so it must be created for the
    // file inside it.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"a.zip", "im", "im/assets", "im/assets/img",
                                                       "im/assets/img/a.png", "im/im.zip", "im/index.bundle"}));
}

TEST(ZipExtractorTest, ExtractsIntoANewFolder) {
    TempDir dir;
    makeZip(dir / "a.zip", {{"x/y.txt", "y"}});
    ASSERT_TRUE(eng::ZipExtractor::extract(dir / "a.zip", dir / "deep/new"));
    EXPECT_EQ(readAll(dir / "deep/new/x/y.txt"), "y");
    // The new folder must be readable by others. One made with mkdtemp(), which gives access to
    // the owner alone, would fail here if left as it was.
    EXPECT_EQ(std::filesystem::status(dir / "deep/new").permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);
}

TEST(ZipExtractorTest, EntriesLeavingTheFolderAreRefusedAndNothingIsWritten) {
    // The target lies one level down, in out, so that ../x would land in out/x and show up in the
    // listing; ok/../../x climbs to the same place. The last case points to sub, inside the
    // target, and is refused as well: a link is not accepted just because it stays within the
    // folder.
    const std::vector<Entry> bad = {
        {"../x", "escape"},     {"/etc/x", "absolute"},          {"ok/../../x", "climb"},
        {"..\\x", "backslash"}, {"link", "../../outside", true}, {"inner-link", "sub", true},
    };
    for (const Entry& e : bad) {
        TempDir dir;
        std::string target = dir / "out/target";
        std::filesystem::create_directories(target);
        // A good entry first: it must not survive the refusal either.
        makeZip(dir / "bad.zip", {{"fine.txt", "fine"}, e});
        eng::ZipResult r = eng::ZipExtractor::extract(dir / "bad.zip", target);
        EXPECT_FALSE(r.has_value()) << e.name;
        EXPECT_FALSE(r.error().empty()) << e.name;
        EXPECT_EQ(dir.listing(), (std::vector<std::string>{"bad.zip", "out", "out/target"})) << e.name;
    }
}

TEST(ZipExtractorTest, TruncatedOrDamagedArchiveFailsAndLeavesNoFolder) {
    TempDir dir;
    std::string content(50000, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 7919) % 251);
    makeZip(dir / "good.zip", {{"a.bin", content}, {"b.bin", content}});
    std::string bytes = readAll(dir / "good.zip");

    std::string flipped = bytes;
    // The first local header takes 30 bytes plus 5 for the name a.bin, so index 100 lies beyond
    // it. The exclusive or with a non-zero value is certain to change the byte.
    flipped[100] = static_cast<char>(flipped[100] ^ 0x55);  // inside the first entry's data
    // Half the file loses the directory that zip keeps at the end, and dropping 10 bytes cuts into
    // the 22-byte record that closes it. The flipped copy keeps both, so its damage has to be
    // found in the data.
    for (const std::string& broken : {bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 10), flipped,
                                      std::string("PK\x03\x04 not really")}) {
        std::ofstream(dir / "broken.zip", std::ios::binary | std::ios::trunc) << broken;
        eng::ZipResult r = eng::ZipExtractor::extract(dir / "broken.zip", dir / "target");
        EXPECT_FALSE(r.has_value());
        EXPECT_EQ(dir.listing(), (std::vector<std::string>{"broken.zip", "good.zip"}));
    }
    EXPECT_FALSE(eng::ZipExtractor::extract(dir / "missing.zip", dir / "target"));
}

TEST(ZipExtractorTest, RandomlyDamagedArchivesNeverLeaveHalfAFolder) {
    TempDir dir;
    makeZip(dir / "good.zip", {{"a/", ""},
                               {"a/one.txt", std::string(3000, '1')},
                               {"two.txt", "2"},
                               {"a/b/three.bin", std::string(5000, '\x03')}});
    const std::string bytes = readAll(dir / "good.zip");
    // The fixed seed makes each run produce the same damage, so a reported round number can be
    // reproduced.
    std::mt19937 rng(12345);
    for (int round = 0; round < 300; ++round) {
        std::string broken = bytes;
        for (int flips = 1 + static_cast<int>(rng() % 4); flips > 0; --flips)
            broken[rng() % broken.size()] = static_cast<char>(rng());
        // Cutting comes after the byte changes because it can leave an empty string, and the index
        // above is taken modulo the size.
        if (rng() % 3 == 0) broken.resize(rng() % broken.size());
        std::ofstream(dir / "broken.zip", std::ios::binary | std::ios::trunc) << broken;
        eng::ZipResult r = eng::ZipExtractor::extract(dir / "broken.zip", dir / "target");
        std::vector<std::string> names = dir.listing();
        if (r) {
            // Damage may hit a byte that does not matter, so success is allowed. The folder must
            // then go, or the listing of a later failing round would contain it.
            std::filesystem::remove_all(dir / "target");
        } else {
            EXPECT_FALSE(r.error().empty());
            EXPECT_EQ(names, (std::vector<std::string>{"broken.zip", "good.zip"})) << "round " << round;
        }
    }
}

TEST(ZipExtractorTest, ArchivesPastTheirLimitsAreRefusedAndNothingIsWritten) {
    const std::string zeros(4 << 20, '\0');  // deflates to a few KB: a small bomb
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        eng::ZipLimits limits;
    };
    // Each limits object changes one kind of limit and keeps the defaults for the rest, so a
    // refusal points to that limit. The 4 MiB of zeros exceed the total of 1 MiB; they also exceed
    // the 1 MiB ratio floor and shrink far more than 50 to 1. Four entries exceed the maximum of
    // three.
    eng::ZipLimits total;
    total.maxTotalBytes = 1 << 20;
    eng::ZipLimits ratio;
    ratio.maxRatio = 50;
    ratio.ratioFloorBytes = 1 << 20;
    eng::ZipLimits entries;
    entries.maxEntries = 3;
    const std::vector<Case> cases = {
        {"total size", {{"fine.txt", "fine"}, {"zeros.bin", zeros}}, total},
        {"ratio", {{"fine.txt", "fine"}, {"zeros.bin", zeros}}, ratio},
        {"entry count", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, entries},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::create_directories(dir / "target");
        makeZip(dir / "bomb.zip", c.entries);
        eng::ZipResult r = eng::ZipExtractor::extract(dir / "bomb.zip", dir / "target", c.limits);
        EXPECT_FALSE(r.has_value()) << c.what;
        EXPECT_FALSE(r.error().empty()) << c.what;
        EXPECT_EQ(dir.listing(), (std::vector<std::string>{"bomb.zip", "target"})) << c.what;
    }
    // The same archives fit the default limits.
    TempDir dir;
    makeZip(dir / "zeros.zip", {{"zeros.bin", zeros}});
    eng::ZipResult r = eng::ZipExtractor::extract(dir / "zeros.zip", dir / "target");
    EXPECT_TRUE(r.has_value()) << r.error();
    EXPECT_EQ(std::filesystem::file_size(dir / "target/zeros.bin"), zeros.size());
}

TEST(ZipExtractorTest, EntryNameRules) {
    for (const char* good : {"a", "a/b.txt", "dir/", "a..b/c", "..a", "./a", "a/./b"})
        EXPECT_TRUE(eng::ZipExtractor::isSafeEntryName(good)) << good;
    // Two dots are refused as a whole path part, even in a/.. which would end at the folder
    // itself, but accepted within a longer name such as a..b. Backslashes and drive letters are
    // refused too.
    for (const char* bad : {"", "..", "../a", "a/..", "a/../../b", "/a", "\\a", "C:/a", "c:a", "a\\..\\..\\b"})
        EXPECT_FALSE(eng::ZipExtractor::isSafeEntryName(bad)) << bad;
}

}  // namespace
