// The README's headless run: the journey driver program against the peer on the run's ports,
// with the run's scenarios and the headless run's robots, as the run script starts them, on the
// narrow and the wide screen. Its pictures are kept as test artefacts.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/draw/Image.h"
#include "support/ProgramRun.h"
#include "tools/journey/RunPeer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSelf = 20001;  // the run's login: the first player the peer makes
const std::vector<std::string> kPictures = {"board",     "lobby",         "mall",      "vb_packs",
                                            "buy_alert", "private_lobby", "set_rules", "waiting_room",
                                            "deal",      "decision",      "result",    "final_result"};

class JourneyRunTest : public ::testing::Test {
protected:
    JourneyRunTest() {
        std::string pattern = (fs::temp_directory_path() / "phz-journey-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~JourneyRunTest() override {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    void SetUp() override {
        if (!fs::exists(program())) GTEST_SKIP() << "the journey driver is not built";
    }

    static std::string program() { return std::string(PHZ_RES_BUILD_DIR) + "/../tools/journey/phz-journey"; }

    // The peer of the run script on free ports, the room flags of its headless run overlaid by
    // `rooms`.
    void startPeer(const peer::Json& rooms = peer::Json::object()) { peer_.start(rooms); }
    ProgramRun drive(const std::string& size = "1334x750") const {
        return ProgramRun::run(
            program(), {"--pictures", pictures().string(), "--size", size, "--server", peer_.serverUrl()}, dir_);
    }
    fs::path pictures() const { return dir_ / "pictures"; }

    // The bodies of the frames the peer received on `path` from the run's login.
    std::vector<peer::Json> sentBySelf(const std::string& path) const {
        std::vector<peer::Json> out;
        for (const peer::PeerRecord& r : peer_.server().received())
            if (r.path == path) out.push_back(peer::Json::parse(r.json, nullptr, false));
        return out;
    }

    fs::path dir_;
    RunPeer peer_;
};

struct Screen {
    int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

class JourneyRunScreens : public JourneyRunTest, public ::testing::WithParamInterface<Screen> {};

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, JourneyRunScreens, ::testing::Values(Screen{1334, 750}, Screen{1624, 750}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_P(JourneyRunScreens, TheRunWalksFromTheStartToTheFinalResultByTouchesAndPicturesTheWay) {
    const Screen screen = GetParam();
    startPeer();
    const ProgramRun run = drive(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors.find("overlap on"), std::string::npos) << "texts or buttons over each other:\n" << run.errors;

    // Every step reached, in the road's order.
    std::size_t at = 0;
    for (const char* step : {"the gold lobby under its announcement board", "the private-room lobby",
                             "the waiting room with every seat taken", "the deal at the table", "the round's result",
                             "the room's final result", "the lobby again"}) {
        const std::size_t found = run.output.find(std::string("phz-journey: ") + step, at);
        ASSERT_NE(found, std::string::npos) << step;
        at = found;
    }

    // The room made on the set-rules panel is the one-round template's, readied by a touch,
    // and the round had the player's own decisions in it.
    const std::vector<peer::Json> created = sentBySelf("room.create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]["config"]["templateId"], "t-phz2");
    EXPECT_EQ(created[0]["config"]["totalRound"], 1);
    EXPECT_EQ(sentBySelf("room.ready").size(), 1u);
    const std::vector<peer::Json> made = sentBySelf("room.make");
    ASSERT_FALSE(made.empty());
    for (const peer::Json& m : made) EXPECT_EQ(m["decision"]["guid"], kSelf) << m.dump();
    EXPECT_EQ(peer_.server().rooms()->openRooms(), 0) << "the room ended with its one round";

    // A picture of each place, whole, lit, and each another screen than the one before.
    const fs::path kept = fs::path("test-artifacts") / "journey" / std::to_string(screen.width);
    fs::create_directories(kept);
    std::optional<eng::Image> before;
    for (const std::string& name : kPictures) {
        const fs::path file = pictures() / (name + ".png");
        const auto image = eng::Image::decodeFile(file.string());
        ASSERT_TRUE(image.has_value()) << name;
        fs::copy_file(file, kept / file.filename(), fs::copy_options::overwrite_existing);
        ASSERT_EQ(image->width(), screen.width) << name;
        ASSERT_EQ(image->height(), screen.height) << name;
        long lit = 0, changed = 0;
        for (int y = 0; y < image->height(); y += 2)
            for (int x = 0; x < image->width(); x += 2) {
                const auto p = image->at(x, y);
                lit += p.r + p.g + p.b > 60;
                changed += before && !(p == before->at(x, y));
            }
        EXPECT_GT(lit, image->width() * image->height() / 16) << name << " is dark";
        if (before) EXPECT_GT(changed, image->width() * image->height() / 200) << name << " shows the screen before it";
        before = image;
    }
}

TEST_F(JourneyRunTest, ARoomNobodyFillsStopsTheRunAtTheWaitingRoomAndSaysSo) {
    startPeer({{"robotDelayMs", -1}});
    const ProgramRun run = drive();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("stopped waiting for the waiting room with every seat taken"), std::string::npos)
        << run.errors;
    EXPECT_TRUE(fs::exists(pictures() / "set_rules.png"));
    EXPECT_FALSE(fs::exists(pictures() / "waiting_room.png"));
}

}  // namespace
