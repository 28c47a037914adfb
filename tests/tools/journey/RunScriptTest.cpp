// The README's run command, headless, while another program holds the run's default ports: the
// script starts the peer on free ports, points the client at them, and the journey walks to its
// end.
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

TEST(RunScriptTest, WithTheDefaultPortsTakenTheRunPicksFreeOnesAndWalksToTheEnd) {
    const std::string build = std::string(PHZ_RES_BUILD_DIR) + "/..";
    if (!fs::exists(build + "/tools/journey/phz-journey") || !fs::exists(build + "/tools/peer/phz-peer"))
        GTEST_SKIP() << "the programs are not built";
    std::string pattern = (fs::temp_directory_path() / "phz-run-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    PortHolder http(8080), stream(50051);
    ASSERT_TRUE(http.taken());
    ASSERT_TRUE(stream.taken());

    const ProgramRun run = ProgramRun::run(
        "/usr/bin/env",
        {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "PHZ_RUN_NO_BUILD=1", "PHZ_RUN_BUILD_DIR=" + build, "bash",
         std::string(PHZ_SOURCE_DIR) + "/scripts/run.sh", "--pictures", (dir / "pictures").string()},
        dir, std::chrono::seconds(240));
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    const std::size_t named = run.output.find("The peer server listens: stream on 127.0.0.1:");
    ASSERT_NE(named, std::string::npos) << run.output;
    const std::string line = run.output.substr(named, run.output.find('\n', named) - named);
    EXPECT_EQ(line.find(":50051"), std::string::npos) << line;
    EXPECT_EQ(line.find("http on 8080"), std::string::npos) << line;
    EXPECT_NE(run.output.find("phz-journey: done"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "pictures" / "final_result.png"));
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

TEST(RunScriptTest, HeadlessTheSecondPlayerJoinsTheFirstOnesRoomAndBothPlayItThrough) {
    const std::string build = std::string(PHZ_RES_BUILD_DIR) + "/..";
    if (!fs::exists(build + "/tools/journey/phz-journey") || !fs::exists(build + "/tools/peer/phz-peer"))
        GTEST_SKIP() << "the programs are not built";
    std::string pattern = (fs::temp_directory_path() / "phz-run-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;

    const ProgramRun run = ProgramRun::run(
        "/usr/bin/env",
        {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "PHZ_RUN_NO_BUILD=1", "PHZ_RUN_BUILD_DIR=" + build, "bash",
         std::string(PHZ_SOURCE_DIR) + "/scripts/run.sh", "--second-player", "--pictures", (dir / "pictures").string()},
        dir, std::chrono::seconds(240));
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("\nphz-journey: done"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("second player: phz-journey: the room's number from the host"), std::string::npos);
    EXPECT_NE(run.output.find("second player: phz-journey: done"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "pictures" / "final_result.png"));
    EXPECT_TRUE(fs::exists(dir / "pictures" / "second_player" / "final_result.png"));
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace
