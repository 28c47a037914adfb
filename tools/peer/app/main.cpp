// phz-peer: the peer server as a program, for the demo and for tests outside the process.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "peer/PeerAddress.h"
#include "peer/PeerHttp.h"
#include "peer/PeerInput.h"
#include "peer/PeerServer.h"

namespace {

using peer::PeerAddress;
using peer::PeerInput;

// Shared by the signal handler and the waiting loop in main; volatile sig_atomic_t is a type a
// handler may portably write.
volatile std::sig_atomic_t stopRequested = 0;
// Leaves about 100 ms of the promised second for the 20 ms polling step and the exit itself.
constexpr auto kStopDeadline = std::chrono::milliseconds(900);

// Sets the flag and nothing more, because locks, stdio and joins are not allowed in a signal
// handler; main does the stopping.
void onSignal(int) {
    stopRequested = 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: phz-peer [--address A] [--port P] [--http-port P] [--scenario FILE...]\n"
                 "                [--tls-cert FILE --tls-key FILE]\n"
                 "                [--seed N] [--robot-delay-ms MS] [--robot-think-ms MS]\n"
                 "An IPv6 address may be given with or without brackets (::1 or [::1]).\n");
    // Status 2 marks a bad command line; failures after parsing return 1.
    return 2;
}

bool readTlsFile(const std::string& path, std::string& out) {
    std::string error;
    if (PeerInput::readRegularFile(path, out, &error)) return true;
    std::fprintf(stderr, "phz-peer: TLS file: %s\n", error.c_str());
    return false;
}

bool parsePort(const char* text, int& port) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // The whole text must be a number in range, so "80x" and "70000" are refused. A value too big
    // for long is clamped by strtol and still fails the upper bound. port is left untouched on
    // refusal.
    if (!end || *end || v < 0 || v > 65535) return false;
    port = static_cast<int>(v);
    return true;
}

struct Args {
    peer::PeerOptions options;
    // Negative means no HTTP listener was asked for; main starts one from 0 on.
    int httpPort = -1;
    std::vector<std::string> scenarios;
    std::string certFile, keyFile;
};

bool parseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // A flag that needs a value but comes last matches no branch below and ends in the usage
        // text.
        const bool hasValue = i + 1 < argc;
        if (flag == "--address" && hasValue) {
            a.options.address = argv[++i];
        } else if (flag == "--port" && hasValue) {
            if (!parsePort(argv[++i], a.options.port)) return false;
        } else if (flag == "--http-port" && hasValue) {
            if (!parsePort(argv[++i], a.httpPort)) return false;
        } else if (flag == "--tls-cert" && hasValue) {
            a.certFile = argv[++i];
        } else if (flag == "--tls-key" && hasValue) {
            a.keyFile = argv[++i];
        } else if (flag == "--seed" && hasValue) {
            char* end = nullptr;
            const unsigned long long seed = std::strtoull(argv[++i], &end, 10);
            // strtoull accepts a minus sign and wraps the value, so "-1" would become the largest
            // seed without the last test. i already points at the value here.
            if (!end || *end || argv[i][0] == '-') return false;
            a.options.roomFlags["seed"] = seed;
        } else if ((flag == "--robot-delay-ms" || flag == "--robot-think-ms") && hasValue) {
            char* end = nullptr;
            const long ms = std::strtol(argv[++i], &end, 10);
            if (!end || *end) return false;
            a.options.roomFlags[flag == "--robot-delay-ms" ? "robotDelayMs" : "robotThinkMs"] = ms;
        } else if (flag == "--scenario" && hasValue) {
            while (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0) a.scenarios.push_back(argv[++i]);
        } else {
            return false;
        }
    }
    // Filled only to have the room flags checked before anything starts; the server is given the
    // raw roomFlags, not this result.
    peer::PeerRoomOptions checked;
    std::string error;
    if (!peer::PeerRoomHost::readOptions(a.options.roomFlags, checked, &error)) {
        std::fprintf(stderr, "phz-peer: %s\n", error.c_str());
        return false;
    }
    // Certificate and key come together or not at all: with one of them the two sides differ and
    // the arguments are refused.
    return a.certFile.empty() == a.keyFile.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    Args args;
    if (!parseArgs(argc, argv, args)) return usage();
    // Testing certFile alone is enough, since parseArgs accepts no certificate without a key.
    if (!args.certFile.empty() &&
        (!readTlsFile(args.certFile, args.options.tlsCertPem) || !readTlsFile(args.keyFile, args.options.tlsKeyPem))) {
        return 1;
    }
    peer::PeerServer server(args.options);
    // Built on the server and declared after it, so it is also destroyed first.
    peer::PeerHttp http(server);
    for (const std::string& file : args.scenarios) {
        std::string error;
        // Each file must be accepted by both the stream's scenario and the HTTP script, and this
        // happens before either listens, so the first client already meets the full script.
        if (!server.scenario().loadFile(file, &error) || !http.script().loadFile(file, &error)) {
            std::fprintf(stderr, "phz-peer: scenario %s refused: %s\n", file.c_str(), error.c_str());
            return 1;
        }
    }
    if (!server.start()) {
        std::fprintf(stderr, "phz-peer: cannot listen on %s\n",
                     PeerAddress::withPort(args.options.address, args.options.port).c_str());
        return 1;
    }
    if (args.httpPort >= 0 && !http.start(args.options.address, args.httpPort)) {
        std::fprintf(stderr, "phz-peer: cannot listen for HTTP on %s\n",
                     PeerAddress::withPort(args.options.address, args.httpPort).c_str());
        return 1;
    }
    std::printf("phz-peer: stream on %s, http on %d\n", server.target().c_str(), http.port());
    // Output to a pipe is buffered in blocks; without the flush a program waiting for this line
    // would not see it while the peer runs.
    std::fflush(stdout);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A stop is promised within a second, whatever the clients do: streams that do not read,
    // or an HTTP client that holds its connection, cannot hold the program past the deadline.
    std::thread([] {
        std::this_thread::sleep_for(kStopDeadline);
        std::fprintf(stderr, "phz-peer: streams did not end in time; stopping anyway\n");
        // Ends the process without running destructors or waiting for the blocked stop calls. When
        // main returns first, the process ends and this detached thread with it.
        std::_Exit(0);
    }).detach();
    server.stop();
    http.stop();
    return 0;
}
