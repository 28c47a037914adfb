#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "support/engine/HeadlessDirector.h"

// A headless director (the stream's timers run on its clock) and a record of the core
// events the stream raises, as "NAME" or "NAME:payload".
class StreamTestBase : public ::testing::Test {
protected:
    StreamTestBase() {
        for (const char* name : {CORE_SHOW_LOADING, CORE_HIDE_LOADING, CORE_GRPC_CONNECTED, CORE_GRPC_CLOSE,
                                 CORE_NET_ERROR, CORE_SHOW_TOAST, CORE_GRPC_CLIENT_UPDATE, CORE_GRPC_CLIENT_KICK}) {
            const std::string n = name;
            EventUtils::registeEventListener(kTag, n, [this, n](Json& e) {
                events.push_back(e.contains("data")
                                     ? n + ":" +
                                           (e["data"].is_string() ? e["data"].get<std::string>() : e["data"].dump())
                                     : n);
            });
        }
    }

    void advance(double seconds, float dt = 0.05f) { headless.advance(seconds, dt); }
    // Events equal to `event`, or carrying it with any payload.
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event || e.rfind(event + ":", 0) == 0;
        return n;
    }

    static constexpr const char* kTag = "StreamTestBase";
    // Before the director: the listeners that write here end with the director.
    std::vector<std::string> events;
    eng::test::HeadlessDirector headless;
};
