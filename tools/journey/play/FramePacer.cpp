/*
 * Holds a frame back in stages: until the director's outstanding work is done, until real time has
 * caught up with the virtual clock, then until a post arrives or the later of the stream and HTTP
 * deadlines passes. The deadlines count from times remembered between frames, so a wait begun in
 * an earlier frame is not granted afresh.
 */
#include "FramePacer.h"

#include <thread>

#include "core/message/GrpcClient.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "engine/services/HttpClient.h"

namespace journey {

void FramePacer::beforeFrame(double virtualSeconds) {
    director_.waitForOutstandingWork();
    // At kMaxSpeed 20, virtual second 10 may not run before 0.5 s after construction.
    const auto earliest =
        start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(virtualSeconds / kMaxSpeed));
    std::this_thread::sleep_until(earliest);
    const Clock::time_point now = Clock::now();
    std::optional<Clock::time_point> until = streamWait(now);
    if (const auto http = httpWait(now); http && (!until || *http > *until)) until = http;
    if (!until) return;
    // What the frame waits for comes as a posted task, which the frame then runs; the pushes a
    // server sends after its reply follow within a moment, and come in the same frame.
    while (director_.pendingPosts() == 0 && Clock::now() < *until)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    // With no post by the deadline the loop is skipped; otherwise it ends once a whole kBurstGap
    // leaves the count unchanged.
    for (std::size_t seen = 0; director_.pendingPosts() != seen;) {
        seen = director_.pendingPosts();
        std::this_thread::sleep_for(kBurstGap);
    }
}

std::optional<FramePacer::Clock::time_point> FramePacer::streamWait(Clock::time_point now) {
    GrpcClient* stream = MessageCenter::getInstance().getNetClient(MessageCenter::DEFAULT_GRPC);
    if (!stream) return std::nullopt;
    if (!stream->isConnect()) return busyWait(true, connectingSince_, now);
    connectingSince_.reset();
    const auto& pending = stream->getPending();
    std::erase_if(firstSeen_, [&pending](const auto& seen) { return !pending.count(seen.first); });
    std::erase_if(givenUp_, [&pending](std::int64_t id) { return !pending.count(id); });
    std::optional<Clock::time_point> until;
    for (const auto& [id, entry] : pending) {
        if (givenUp_.count(id)) continue;
        // try_emplace keeps the time of an id already known, so later frames do not restart its
        // kReplyWait.
        const Clock::time_point since = firstSeen_.try_emplace(id, now).first->second;
        if (now - since >= kReplyWait) {
            givenUp_.insert(id);
            unanswered_.push_back(entry.protoName.k8sPath);
            continue;
        }
        // The oldest request sets the deadline: ones first seen at 0 and 100 ms give 500 ms, not
        // 600.
        if (!until || since + kReplyWait < *until) until = since + kReplyWait;
    }
    return until;
}

std::optional<FramePacer::Clock::time_point> FramePacer::httpWait(Clock::time_point now) {
    return busyWait(director_.getService<eng::HttpClient>().pendingCount() > 0, httpBusySince_, now);
}

std::optional<FramePacer::Clock::time_point> FramePacer::busyWait(bool busy, std::optional<Clock::time_point>& since,
                                                                  Clock::time_point now) {
    if (!busy) {
        since.reset();
        return std::nullopt;
    }
    if (!since) since = now;
    const Clock::time_point until = *since + kBusyWait;
    // `since` stays set past the limit, so a spell still busy holds no further frame until it has
    // ended.
    return now < until ? std::optional(until) : std::nullopt;
}

}  // namespace journey
