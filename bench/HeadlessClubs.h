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
