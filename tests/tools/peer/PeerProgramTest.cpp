// The peer as a program: a stop (SIGTERM) ends it within a second, also while its clients hold
// streams open that never read their replies.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "tools/peer/StreamPlayer.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The peer program started on free ports; its stream port read from the line it prints.
class PeerProgram {
public:
    PeerProgram() {
        const std::string program = std::string(PHZ_RES_BUILD_DIR) + "/../tools/peer/phz-peer";
        if (!std::filesystem::exists(program) || ::pipe(out_) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out_[1], 1);
        posix_spawn_file_actions_addclose(&actions, out_[0]);
        std::vector<std::string> args = {program, "--address", "127.0.0.1", "--port", "0", "--http-port", "0"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out_[1]);
        readPort();
    }
    ~PeerProgram() {
        if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(out_[0]);
    }
    int port() const { return port_; }
    // Sends SIGTERM; how long until the program was gone, or nothing after five seconds.
    std::optional<std::chrono::milliseconds> stop() {
        const auto start = Clock::now();
        ::kill(pid_, SIGTERM);
        while (Clock::now() - start < std::chrono::seconds(5)) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

private:
    // "phz-peer: stream on 127.0.0.1:P, http on Q"
    void readPort() {
        std::string line;
        char c = 0;
        while (::read(out_[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        const std::size_t colon = line.find("127.0.0.1:");
        if (colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 10);
    }

    int out_[2] = {-1, -1};
    pid_t pid_ = -1;
    int port_ = 0;
};

TEST(PeerProgramTest, AStopEndsThePeerWithinASecondWhileStreamsThatDoNotReadAreOpen) {
    PeerProgram peer;
    if (peer.port() == 0) GTEST_SKIP() << "the peer program is not built";
    const std::string target = "127.0.0.1:" + std::to_string(peer.port());
    std::vector<std::unique_ptr<roomtest::StreamPlayer>> wedged;
    for (int i = 0; i < 3; ++i) {
        wedged.push_back(std::make_unique<roomtest::StreamPlayer>(target));
        // Requests whose error replies nobody reads, past what the transport buffers.
        for (int k = 0; k < 3000; ++k) wedged.back()->send("no.rule", {{"pad", std::string(200, 'x')}});
    }
    roomtest::StreamPlayer idle(target);
    EXPECT_FALSE(idle.ask("auth.authAccount", {{"userName", "robot1"}, {"password", "p"}}).is_null());
    const auto took = peer.stop();
    ASSERT_TRUE(took.has_value()) << "the peer did not stop";
    EXPECT_LT(took->count(), 1000);
}

}  // namespace
