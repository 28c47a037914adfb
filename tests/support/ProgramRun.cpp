/*
 * Spawns a program with a prepared environment and its output redirected to two files, polls until
 * it exits or its time is up, then reads the files back. Files rather than pipes mean the child
 * cannot block on a full pipe while the parent only waits. A separate probe tells whether a
 * loopback port accepts connections.
 */
#include "ProgramRun.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace {

// A file that cannot be opened reads as an empty string.
std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> programEnvironment() {
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // Inherited values with these prefixes are dropped, so the ones set above have no
        // duplicate; an inherited SDL_VIDEODRIVER=x11, for example, does not reach the child.
        if (entry.rfind("ASAN_OPTIONS=", 0) != 0 && entry.rfind("SDL_", 0) != 0) env.push_back(entry);
    }
    return env;
}

// The exit code, or -1 when it was killed for running too long or did not exit normally.
int waitFor(pid_t pid, std::chrono::seconds timeout) {
    // The steady clock keeps the limit unaffected by changes to the system time.
    const auto until = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, and its pid once it has ended.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= until) {
            ::kill(pid, SIGKILL);
            // The killed child still has to be reaped, or it would stay as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A program ending with exit(3) gives 3; one ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramRun ProgramRun::run(const std::string& program, const std::vector<std::string>& args,
                           const std::filesystem::path& folder, std::chrono::seconds timeout) {
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv holds pointers into the strings of `all`, so that vector must be complete by now and
    // outlive the spawn. The same goes for env and envp.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = programEnvironment();
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string outFile = (folder / "stdout.txt").string();
    const std::string errFile = (folder / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ProgramRun result;
    pid_t pid = 0;
    // posix_spawn does not search PATH, so `program` has to be a path. If the spawn fails,
    // exitCode keeps its initial -1.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0)
        result.exitCode = waitFor(pid, timeout);
    posix_spawn_file_actions_destroy(&actions);
    result.output = readWhole(outFile);
    result.errors = readWhole(errFile);
    return result;
}

bool ProgramRun::listening(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool open = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return open;
}
