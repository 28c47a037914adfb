// Pictures of the announcement board and of the marquee strip over the lobby, kept under
// test-artifacts/notices in the build directory for a look; the checks compare them with the
// bare lobby.
#include <filesystem>

#include "common/controller/AnnouncementController.h"
#include "common/controller/BroadController.h"
#include "common/controller/CommonPeerTestBed.h"
#include "common/controller/FuncOpenCheck.h"
#include "common/views/panel/announcement/AnnouncementPanel.h"
#include "common/views/panel/broad/BroadNode.h"
#include "engine/draw/Image.h"
#include "engine/draw/Label.h"
#include "engine/draw/NodeCapture.h"
#include "engine/ui/ListView.h"
#include "lobby/views/bg/LobbyBg.h"
#include "lobby/views/scene/LobbyScene.h"
#include "support/engine/ScreenPictures.h"

namespace {

// The lobby as the client enters it, over its background; the chat badge and the mascot, which
// change on their own, are left out so that only the notices change the picture.
void enterLobby(SceneManager& scenes) {
    FuncOpenCheck::getInstance().setMaskMap(Json::array({FuncOpenCheck::IM_CHAT}));
    scenes.enterScene(LobbyScene::MODULE_PATH, LobbyBg::MODULE_PATH, false);
}

void stillLobby(SceneManager& scenes) {
    BaseScene* bg = scenes.getRunSceneBg();
    eng::Node* mascot = bg && bg->layout() ? bg->layout()->getChildByName("effect_pangzi") : nullptr;
    if (mascot) mascot->setVisible(false);
}

class LobbyPictures {
public:
    LobbyPictures() { std::filesystem::create_directories(artefacts_); }

    eng::Image shoot(eng::Director& director, const std::string& name) {
        return shootScreen(director, artefacts_, name);
    }

private:
    std::filesystem::path artefacts_ = std::filesystem::path("test-artifacts") / "notices";
};

class BoardScreenshotTest : public CommonPeerTestBed, protected LobbyPictures {
protected:
    BoardScreenshotTest() : CommonPeerTestBed("announcement.json") {
        enterLobby(scenes());
        pumpUntil([this] { return !scenes().isPreparing(); });
        stillLobby(scenes());
        hd_.advance(1.0);
    }
};

TEST_F(BoardScreenshotTest, TheBoardOverTheLobby) {
    hd_.stepFrames(2);
    const eng::Image bare = shoot(director(), "lobby");
    connect();
    AnnouncementController& notices = AnnouncementController::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return notices.getCurrentPanel() != nullptr; }));
    hd_.stepFrames(2);
    const eng::Image board = shoot(director(), "announcement_board");
    EXPECT_GT(changedPixels(bare, board, 0, 0, 200, 200), 30000) << "the dim layer covers the screen";
    EXPECT_GT(changedPixels(bare, board, 300, 100, 1030, 650), 200000) << "the board";

    AnnouncementPanel* first = notices.getCurrentPanel();
    ASSERT_TRUE(pumpUntil([&] { return notices.getCurrentPanel() && notices.getCurrentPanel() != first; }));
    hd_.stepFrames(2);
    shoot(director(), "announcement_board_no_close");
    // The server's text stands as it came, markup included.
    eng::Node* board2 = notices.getCurrentPanel()->layout()->getChildByName("board");
    auto* list = dynamic_cast<eng::ListView*>(board2->getChildByName("scrollview"));
    ASSERT_NE(list, nullptr);
    auto* content = dynamic_cast<eng::Label*>(list->getItem(0)->getChildByName("content"));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getString(), "服务器将于13:00停机维护，<b>请勿</b>开始新牌局。");
}

class StripScreenshotTest : public CommonPeerTestBed, protected LobbyPictures {
protected:
    StripScreenshotTest() : CommonPeerTestBed("broadcast.json") {
        enterLobby(scenes());
        pumpUntil([this] { return !scenes().isPreparing(); });
        stillLobby(scenes());
        hd_.advance(1.0);
    }
};

TEST_F(StripScreenshotTest, TheStripOverTheLobby) {
    hd_.stepFrames(2);
    const eng::Image bare = shoot(director(), "lobby");
    connect([] { BroadController::getInstance().sendGetBroad(); });
    ASSERT_TRUE(pumpUntil([] { return BroadController::getInstance().getBroadNode() != nullptr; }));
    hd_.advance(1.5);  // the entrance is over
    hd_.stepFrames(2);
    const eng::Image strip = shoot(director(), "marquee_lobby");
    // The strip is 36 points high, 292 points above the centre: rows 65 to 101.
    EXPECT_GT(changedPixels(bare, strip, 240, 66, 1100, 100), 10000) << "the strip";
    // Below it nothing changes but the task button, which glows once the day's tasks hold a
    // claimable one (the login's task list arrives on its own time).
    EXPECT_EQ(changedPixels(bare, strip, 0, 200, 1334, 590), 0) << "nothing below it changes";
    EXPECT_EQ(changedPixels(bare, strip, 0, 590, 1100, 750), 0) << "nothing below it changes";
}

}  // namespace
