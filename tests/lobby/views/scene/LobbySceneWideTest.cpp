// The lobby on a screen 1624 points wide, without a login: the centre buttons move right by
// half the width beyond 1334.
#include <gtest/gtest.h>

#include "common/run.h"
#include "config/AppConfig.h"
#include "core/gui/CreatorLoader.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScheduleUtils.h"
#include "core/view/BaseScene.h"
#include "lobby/run.h"
#include "lobby/views/bg/LobbyBg.h"
#include "lobby/views/scene/LobbyScene.h"
#include "platform/PlatformManager.h"
#include "support/engine/HeadlessDirector.h"

namespace {

TEST(LobbySceneWide, CentreButtonsSitSeventyTwoAndAHalfPointsRight) {
    eng::test::HeadlessDirector hd(2436, 1125, 1624.f);
    AppConfig::applyDesignResolution(hd.director());
    SceneManager::getInstance().init(&hd.scene());
    ScheduleUtils::getInstance().init(hd.scene());
    PlatformManager::getInstance().init();
    common::run();
    lobby::run();
    SceneManager::getInstance().enterScene(LobbyScene::MODULE_PATH, LobbyBg::MODULE_PATH, false);
    ASSERT_TRUE(hd.pumpUntil([] {
        BaseScene* s = SceneManager::getInstance().getRunScene();
        return s && s->getClsName() == "LobbyScene" && !SceneManager::getInstance().isPreparing();
    }));
    hd.advance(0.5);
    const auto doc = CreatorLoader::readLayout(LobbyScene::LAYOUT_PATH);
    ASSERT_NE(doc, nullptr);
    auto layoutX = [&](const std::string& name) {
        for (const Json& r : (*doc)["nodes"]) {
            if (r.value("name", "") == name) return r["pos"]["x"].get<float>();
        }
        return -9999.f;
    };
    BaseScene* scene = SceneManager::getInstance().getRunScene();
    for (const char* name : {"btn_createRoom", "btn_joinRoom", "btn_tea"}) {
        const eng::Node* n = scene->layout()->getChildByPath(std::string("center/") + name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_FLOAT_EQ(n->getPositionX() - layoutX(name), 72.5f) << name;
    }
    EXPECT_FALSE(SceneManager::getInstance().isSwallow()) << "the touch blocker is off once the groups arrived";
}

}  // namespace
