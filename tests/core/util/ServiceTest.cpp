/*
 * Checks the rules shared by the services that live on a director: when a lookup works, what it
 * says when it fails, and that a second instance is refused. The tests run on a bare director, so
 * a service exists only if the test creates it. Refusals are compared by message through
 * refusalOf, and Probe stands for a service with a hook on its first lookup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcServiceManager.h"
#include "core/net/NetHttp.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/Service.h"
#include "engine/core/Director.h"

namespace {

// A director with no start run on it: no engine's, core's or module's services.
eng::DirectorConfig bare() {
    eng::DirectorConfig config;
    config.headless = true;
    return config;
}

// The message a call throws as std::logic_error; empty when it throws none.
std::string refusalOf(const std::function<void()>& call) {
    // Another kind of exception is not caught and fails the test by itself.
    try {
        call();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    // Searching an empty message finds nothing, so a call that did not throw fails the checks that
    // use this result.
    return {};
}

// A service of the test's own: one that refuses a second instance, and counts its first reach.
class Probe : public Service<Probe> {
public:
    // The base constructor takes the director and does the refusing, so even an instance built by
    // hand is caught.
    explicit Probe(eng::Director& director) : Service(director) {}
    int reaches = 0;

private:
    // The base class calls firstReach, which is private, so it needs friendship.
    friend class Service<Probe>;
    void firstReach() { ++reaches; }
};

TEST(ServiceTest, ALookupBeforeTheModuleStartedFailsNamingTheClass) {
    // The director has to be alive here. Without one the lookup fails with a different message,
    // tested further down.
    eng::Director director(bare());
    struct Case {
        const char* name;
        std::function<void()> lookUp;
    };
    const Case cases[] = {
        {"MessageCenter", [] { MessageCenter::getInstance(); }},
        {"SceneManager", [] { SceneManager::getInstance(); }},
        {"PanelManager", [] { PanelManager::getInstance(); }},
        {"ResManager", [] { ResManager::getInstance(); }},
        {"ScheduleUtils", [] { ScheduleUtils::getInstance(); }},
        {"NetHttp", [] { NetHttp::getInstance(); }},
        {"GrpcServiceManager", [] { GrpcServiceManager::getInstance(); }},
        {"Probe", [] { Probe::getInstance(); }},
    };
    for (const Case& c : cases) {
        const std::string message = refusalOf(c.lookUp);
        EXPECT_NE(message.find(c.name), std::string::npos) << c.name << ": " << message;
        EXPECT_NE(message.find("has not started"), std::string::npos) << c.name << ": " << message;
    }
    // find answers null where getInstance throws. The failed lookups above must not have created
    // the service as a side effect.
    EXPECT_EQ(MessageCenter::find(), nullptr) << "a lookup made nothing";
    EXPECT_EQ(director.findService<MessageCenter>(), nullptr);
}

TEST(ServiceTest, WithoutADirectorTheLookupSaysSo) {
    // The directors of the other tests were local to them, so none is running now.
    const std::string message = refusalOf([] { Probe::getInstance(); });
    EXPECT_NE(message.find("Probe needs a director"), std::string::npos) << message;
    EXPECT_EQ(Probe::find(), nullptr);
}

TEST(ServiceTest, ASecondCreationIsRefusedAndTheFirstStays) {
    eng::Director director(bare());
    Probe& first = director.createService<Probe>();
    // One capture spans both refusals below, and the log is read only after the second.
    testing::internal::CaptureStdout();
    EXPECT_NE(refusalOf([&] { director.createService<Probe>(); }).find("singleton mode"), std::string::npos);
    // Built by hand beside the director's, as a test or a careless start would.
    EXPECT_NE(refusalOf([&] { Probe second(director); }).find("singleton mode"), std::string::npos);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("singleton mode"), std::string::npos) << "logged too";
    // A refused instance must not displace or unregister the first one.
    EXPECT_EQ(&Probe::getInstance(), &first);
}

TEST(ServiceTest, TheFirstReachRunsOnceWhicheverLookupComesFirst) {
    eng::Director director(bare());
    Probe& probe = director.createService<Probe>();
    // Creating the service does not run the hook. The first lookup does.
    EXPECT_EQ(probe.reaches, 0) << "made, not yet reached";
    // find counts as a reach just as getInstance does. Of the three lookups here only the first
    // may raise the counter, so it ends at 1.
    EXPECT_EQ(Probe::find(), &probe);
    EXPECT_EQ(&Probe::getInstance(), &probe);
    Probe::getInstance();
    EXPECT_EQ(probe.reaches, 1);
}

}  // namespace
