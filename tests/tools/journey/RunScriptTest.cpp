// The README's run command, headless: while another program holds the run's default ports the
// script starts the peer on free ports, points the client at them, and the journey walks to its
// end; with the second player two journeys play one room.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// Holds a loopback port with a listener of its own; when something else holds it already, it
// stays taken all the same.
class PortHolder {
public:
    explicit PortHolder(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool held = ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd_, 4) == 0;
        taken_ = held || errno == EADDRINUSE;
        if (!held) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    bool taken() const { return taken_; }
    ~PortHolder() {
        if (fd_ >= 0) ::close(fd_);
    }

private:
    int fd_ = -1;
    bool taken_ = false;
};

// The run script as the README gives it, headless, on the programs of this build, with its
// output in a folder of its own.
class RunScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(build() + "/tools/journey/phz-journey") || !fs::exists(build() + "/tools/peer/phz-peer"))
            GTEST_SKIP() << "the programs are not built";
        std::string pattern = (fs::temp_directory_path() / "phz-run-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    static std::string build() { return std::string(PHZ_RES_BUILD_DIR) + "/.."; }
    ProgramRun runScript(const std::vector<std::string>& options) const {
        std::vector<std::string> args = {"-u",
                                         "DISPLAY",
                                         "-u",
                                         "WAYLAND_DISPLAY",
                                         "PHZ_RUN_NO_BUILD=1",
                                         "PHZ_RUN_BUILD_DIR=" + build(),
                                         "bash",
                                         std::string(PHZ_SOURCE_DIR) + "/scripts/run.sh"};
        args.insert(args.end(), options.begin(), options.end());
        return ProgramRun::run("/usr/bin/env", args, dir_, std::chrono::seconds(240));
    }

    fs::path dir_;
};

TEST_F(RunScriptTest, WithTheDefaultPortsTakenTheRunPicksFreeOnesAndWalksToTheEnd) {
    PortHolder http(8080), stream(50051);
    ASSERT_TRUE(http.taken());
    ASSERT_TRUE(stream.taken());

    const ProgramRun run = runScript({"--pictures", (dir_ / "pictures").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    const std::size_t named = run.output.find("The peer server listens: stream on 127.0.0.1:");
    ASSERT_NE(named, std::string::npos) << run.output;
    const std::string line = run.output.substr(named, run.output.find('\n', named) - named);
    EXPECT_EQ(line.find(":50051"), std::string::npos) << line;
    EXPECT_EQ(line.find("http on 8080"), std::string::npos) << line;
    EXPECT_NE(run.output.find("phz-journey: done"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir_ / "pictures" / "final_result.png"));
}

TEST_F(RunScriptTest, HeadlessTheSecondPlayerJoinsTheFirstOnesRoomAndBothPlayItThrough) {
    const ProgramRun run = runScript({"--second-player", "--pictures", (dir_ / "pictures").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("\nphz-journey: done"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("second player: phz-journey: the room's number from the host"), std::string::npos);
    EXPECT_NE(run.output.find("second player: phz-journey: done"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir_ / "pictures" / "final_result.png"));
    EXPECT_TRUE(fs::exists(dir_ / "pictures" / "second_player" / "final_result.png"));
}

}  // namespace
