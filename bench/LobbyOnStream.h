#pragma once

#include <string>

#include "common/run.h"
#include "config/AppConfig.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcService.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "lobby/run.h"
#include "platform/PlatformManager.h"
#include "support/FakeGrpcHub.h"
#include "support/engine/HeadlessDirector.h"

namespace bench {

// The lobby started headless on a stream its controllers' requests go out on, at a fixed
// server time: what the mall's benchmarks run over.
struct LobbyOnStream {
    LobbyOnStream() {
        AppConfig::applyDesignResolution(headless.director());
        SceneManager::getInstance().init(&headless.scene());
        ScheduleUtils::getInstance().init(headless.scene());
        PlatformManager::getInstance().init();
        common::run();
        lobby::run();
        MessageCenter::getInstance().createNetClient("127.0.0.1", 6000, nullptr, MessageCenter::NET_TYPE_GRPC);
        hub.latest()->emitState(GrpcService::CONNECT);
        TimeUtils::setServerTime(TimeUtils::changeToUnix("2026-06-01 12:00:00"));
    }
    // The id of the request sent last.
    std::string lastSent() const { return hub.latest()->sent.back().requestid(); }

    eng::test::HeadlessDirector headless;
    FakeGrpcHub hub;
};

}  // namespace bench
