// The client program itself, run headless from its build folder as a shell would run it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "engine/draw/Image.h"
#include "peer/PeerHttp.h"
#include "peer/PeerServer.h"
#include "support/ProgramRun.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A loopback port nothing listens on at the moment of asking (the system's choice for port 0).
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

// The peer program as the run script starts it, stopped when this goes.
class PeerProgram {
public:
    explicit PeerProgram(const std::vector<std::string>& args) {
        const std::string program = std::string(PHZ_RES_BUILD_DIR) + "/../tools/peer/phz-peer";
        std::vector<std::string> all = {program};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    }
    ~PeerProgram() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    // Real time: a separate process starts on its own clock. Up to ten seconds.
    bool waitUntilListening(int port) const {
        for (int i = 0; i < 200 && pid_ > 0; ++i) {
            if (ProgramRun::listening(port)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    pid_t pid_ = 0;
};

class ClientRunTest : public ::testing::Test {
protected:
    ClientRunTest() {
        std::string pattern = (fs::temp_directory_path() / "phz-client-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        dir_ = ::mkdtemp(buf.data());
    }
    ~ClientRunTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    // The program with `args` after --headless and its own writable folder.
    ProgramRun run(std::vector<std::string> args) const {
        const std::string program = std::string(PHZ_RES_BUILD_DIR) + "/../src/phz";
        if (!fs::exists(program)) return {};
        std::vector<std::string> all = {"--headless", "--writable-dir", file("writable")};
        all.insert(all.end(), args.begin(), args.end());
        return ProgramRun::run(program, all, dir_);
    }
    static bool programBuilt() { return fs::exists(std::string(PHZ_RES_BUILD_DIR) + "/../src/phz"); }

private:
    fs::path dir_;
};

TEST_F(ClientRunTest, AShortHeadlessRunPicturesTheSameScreenAsALongOne) {
    if (!programBuilt()) GTEST_SKIP() << "the client program is not built";
    // The start asks the edition's version service at once; held unanswered there, the screen
    // stays on its first message in both runs, so only the frames could tell them apart.
    peer::PeerServer stream;
    peer::PeerHttp versions(stream);
    ASSERT_TRUE(versions.addScenario(
        peer::Json::parse(R"({"http": [{"method": "POST", "path": "/version", "status": 502, "delayMs": 3000}]})")));
    ASSERT_TRUE(versions.start("127.0.0.1", 0));
    const std::string server = versions.baseUrl() + "/";
    ASSERT_EQ(run({"--frames", "2", "--screenshot", file("short.png"), "--server", server}).exitCode, 0);
    ASSERT_EQ(run({"--frames", "40", "--screenshot", file("long.png"), "--server", server}).exitCode, 0);
    auto shortRun = eng::Image::decodeFile(file("short.png"));
    auto longRun = eng::Image::decodeFile(file("long.png"));
    ASSERT_TRUE(shortRun && longRun);
    ASSERT_EQ(shortRun->width(), longRun->width());
    ASSERT_EQ(shortRun->height(), longRun->height());
    long differing = 0, lit = 0;
    for (int y = 0; y < shortRun->height(); ++y)
        for (int x = 0; x < shortRun->width(); ++x) {
            const auto a = shortRun->at(x, y);
            if (!(a == longRun->at(x, y))) ++differing;
            if (a.r + a.g + a.b > 60) ++lit;
        }
    EXPECT_EQ(differing, 0);
    // The start screen is up in both, not a black frame of textures still loading.
    EXPECT_GT(lit, shortRun->width() * shortRun->height() / 2);
}

TEST_F(ClientRunTest, AScreenshotThatCannotBeWrittenFailsTheRunWithAMessage) {
    if (!programBuilt()) GTEST_SKIP() << "the client program is not built";
    fs::create_directories(file("folder"));
    for (const std::string target : {std::string("/dev/full"), file("folder")}) {
        const ProgramRun r = run({"--frames", "1", "--screenshot", target});
        EXPECT_NE(r.exitCode, 0) << target;
        EXPECT_NE(r.errors.find("cannot write the screenshot " + target), std::string::npos) << r.errors;
    }
    EXPECT_TRUE(fs::is_empty(file("folder")));
}

TEST_F(ClientRunTest, ANormalStartReportsNoMissingFile) {
    if (!programBuilt()) GTEST_SKIP() << "the client program is not built";
    const ProgramRun r = run({"--frames", "1"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* line : {"cannot read file", "not found"})
        EXPECT_EQ(r.errors.find(line), std::string::npos) << r.errors;
}

}  // namespace

// The README's run: the peer program with the run script's scenarios, and the client started
// against it (on free ports, as the run script points it with --server) asks for versions, opens
// the stream, logs in with the desktop account and asks for its rooms in play, and with none in
// play enters the lobby.
TEST_F(ClientRunTest, TheDemoRunLogsInAgainstThePeerProgram) {
    if (!programBuilt()) GTEST_SKIP() << "the client program is not built";
    const int httpPort = freePort(), streamPort = freePort();
    const std::string res = std::string(PHZ_SOURCE_DIR) + "/res/peer/";
    PeerProgram peer({"--address", "127.0.0.1", "--port", std::to_string(streamPort), "--http-port",
                      std::to_string(httpPort), "--scenario", res + "demo.json", res + "update.json",
                      res + "club.json"});
    ASSERT_TRUE(peer.waitUntilListening(httpPort)) << "the peer program did not start";
    // Headless frames do not wait for the stream: the start's own timers send the login some 580
    // frames in, and a fast build on a loaded machine needs the frames after it for the replies.
    const ProgramRun r = run({"--frames", "1200", "--server", "http://127.0.0.1:" + std::to_string(httpPort)});
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    for (const std::string line :
         {"[NETGRPC] 127.0.0.1:" + std::to_string(streamPort) + " connect", std::string("recieve msg auth.authAccount"),
          std::string("recieve msg room.getPlayingRooms")})
        EXPECT_NE(r.output.find(line), std::string::npos) << line;
    EXPECT_EQ(r.output.find("a login reply without a usable user record is refused"), std::string::npos);
}
