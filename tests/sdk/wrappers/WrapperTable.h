#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/NativeBridge.h"
#include "support/engine/HeadlessDirector.h"
#include "support/platform/ScriptedNativeSide.h"

namespace wrappers {

// One wrapper operation as the phones and the desktop see it: where its call goes, on which
// platforms a call is made at all and on which the phone has the method, what the phone
// answers, and what the caller's callback receives on each platform.
struct Row {
    std::string name;
    std::function<void(NativeParams)> op;
    std::string cls;
    std::string method;
    bool persistent = false;
    std::vector<std::string> callsOn;                   // platforms where the static call is made
    std::vector<std::string> answersOn;                 // of those, where the phone has the method
    Json scripted;                                      // the retValue the phone answers with
    std::map<std::string, std::vector<Json>> expected;  // answers per platform, in order
    bool sessionZero = false;                           // the request carries no callback
};

struct Outcome {
    std::vector<ScriptedNativeSide::Call> calls;
    std::vector<Json> answers;
};

inline bool listed(const std::vector<std::string>& platforms, const std::string& platform) {
    for (const std::string& p : platforms)
        if (p == platform) return true;
    return false;
}

// The caller's parameter record of every row.
inline Json probeFields() {
    return Json{{"probe", 1}, {"extra", "ad-7"}};
}

// Runs one row on a fresh director whose phone plays `platform`.
inline Outcome runOn(const std::string& platform, const Row& row) {
    eng::test::HeadlessDirector headless;
    auto phone = ScriptedNativeSide::install(platform);
    if (listed(row.answersOn, platform)) phone->answerWith(row.cls, row.method, row.scripted);
    Outcome run;
    row.op(NativeParams{probeFields(), [&](const Json& ret, const Json&) { run.answers.push_back(ret); }});
    headless.stepFrames(2);
    run.calls = phone->calls();
    return run;
}

// The checks of one row on one platform.
inline void expectRow(const std::string& platform, const Row& row) {
    SCOPED_TRACE(platform + " " + row.name);
    const Outcome run = runOn(platform, row);
    if (!listed(row.callsOn, platform)) {
        EXPECT_TRUE(run.calls.empty());
    } else {
        ASSERT_EQ(run.calls.size(), 1u);
        const ScriptedNativeSide::Call& call = run.calls[0];
        EXPECT_EQ(call.cls, row.cls);
        EXPECT_EQ(call.method, row.method);
        EXPECT_EQ(call.request.value("engineType", 0), 1);
        EXPECT_EQ(call.request.value("persistent", false), row.persistent);
        if (row.sessionZero) {
            EXPECT_EQ(call.session(), 0);
        } else {
            EXPECT_GT(call.session(), 0);
            EXPECT_EQ(call.params(), probeFields());
        }
    }
    const auto it = row.expected.find(platform);
    EXPECT_EQ(run.answers, it == row.expected.end() ? std::vector<Json>{} : it->second);
}

}  // namespace wrappers
