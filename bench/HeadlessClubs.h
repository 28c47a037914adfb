#pragma once

#include "club/run.h"
#include "common/run.h"
#include "config/AppConfig.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "lobby/run.h"
#include "support/engine/HeadlessDirector.h"

namespace bench {

// A headless director at the design resolution with the common, lobby and club modules started,
// as the program has them before a club screen opens.
struct HeadlessClubs {
    // The scene layer's origin is the design frame's centre, not its lower-left corner. On the
    // wide screen (1624 x 750 points) the member panel's pages fill its container, whose
    // lower-left corner lies here in the layer (247, 10 on the frame), 1360 x 630 points large.
    static constexpr float kWidePageX = -565.f, kWidePageY = -365.f;
    static constexpr float kWidePageWidth = 1360.f, kWidePageHeight = 630.f;

    eng::test::HeadlessDirector headless;
    // On a screen of `width` x `height` pixels showing `designWidth` points across.
    explicit HeadlessClubs(int width = 1334, int height = 750, float designWidth = 1334.f)
        : headless(width, height, designWidth) {
        AppConfig::applyDesignResolution(headless.director());
        SceneManager::getInstance().init(&headless.scene());
        ScheduleUtils::getInstance().init(headless.scene());
        common::run();
        lobby::run();
        club::run();
    }
};

}  // namespace bench
