// From the timed hall to the shared record, through the screens against the peer's demo world:
// a sub-hall's entry opens its sign-up, the details show the best place, their share opens the
// share panel, and the channel chosen there writes the share picture, a PNG of the screen's size
// holding the record node exactly as it is drawn off screen; a second share on the same screen
// holds only its own node.
#include <filesystem>
#include <optional>

#include "core/manager/SceneManager.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/draw/Image.h"
#include "engine/draw/RenderTexture.h"
#include "engine/services/FileUtils.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/ShareController.h"
#include "match/views/MatchScreensBed.h"
#include "match/views/panel/timer/TimerMatchRecordNode.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

class TimerRecordShareTest : public MatchScreensBed {
protected:
    // The record node of a share drawn as the share draws it: off screen, moved to the centre
    // of a picture of the whole screen.
    eng::Image recordNodePicture(const Json& data) {
        eng::Director& d = director();
        eng::Node& layer = *SceneManager::getInstance().getSceneLayer();
        eng::Node& node = layer.addChild(std::make_unique<TimerMatchRecordNode>(Record::object(data, "resultData"),
                                                                                Record::object(data, "matchRoomData")));
        const eng::Size screen = d.getDesignSize();
        eng::RenderTexture target(d.getRenderer(), static_cast<int>(screen.width * d.getScale()),
                                  static_cast<int>(screen.height * d.getScale()), {0, 0, screen.width, screen.height});
        eng::Image picture;
        if (target.begin()) {
            node.setPosition(layer.convertToNodeSpace({screen.width / 2, screen.height / 2}));
            eng::Renderer::UnbudgetedScope everything(d.getRenderer());
            node.visit(d.getRenderer(), layer.getNodeToWorldTransform());
            target.readPixels(picture);
            target.end();
        }
        node.removeFromParent();
        return picture;
    }
    // The file is a PNG holding exactly the record node of `data`.
    void expectPictureOf(const std::string& file, const Json& data) {
        const auto picture = eng::Image::decodeFile(file);
        ASSERT_TRUE(picture) << "a valid PNG";
        const eng::Image want = recordNodePicture(data);
        ASSERT_EQ(picture->width(), want.width());
        ASSERT_EQ(picture->height(), want.height());
        int differing = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) differing += !(picture->at(x, y) == want.at(x, y));
        EXPECT_EQ(differing, 0) << "the picture is the record node's";
    }
    static eng::Node* entryTap(eng::Node* hallView, std::size_t i) {
        return static_cast<BaseView*>(listOf(hallView)->getItem(i))->layout()->getChildByPath("clickbg");
    }
};

TEST_F(TimerRecordShareTest, TheBestPlaceReachedFromTheHallIsSharedAsThePictureOfItsRecordNode) {
    start();
    setCoins(1000);
    openHall();
    // The sub-hall, then its three-fee match (the closed entry is left out of the list).
    tapNode(entryTap(view("selected"), 1));
    advance(0.1);
    ASSERT_NE(view("other"), nullptr);
    tapNode(entryTap(view("other"), 2));
    ASSERT_TRUE(pumpUntil([] { return panel("TimerSignUpPanel") && panel("TimerSignUpPanel")->isActive(); }));
    advance(0.5);
    ASSERT_EQ(TimerMatchController::getInstance().getCurSignUpRoom()->getMatchRoomId(), "timer-phz-fees");

    Json shared;
    EventUtils::registeEventListener("share-test", LobbyEventConfig::LOBBY_EVT_SHARE,
                                     [&shared](Json& e) { shared = e.value("data", Json()); });
    tapNode(nodeOf("TimerSignUpPanel", "detailBtn"));
    ASSERT_TRUE(pumpUntil([] { return panel("TimerSignUpDetailPanel") != nullptr; }));
    advance(0.5);
    tapNode(nodeOf("TimerSignUpDetailPanel", "recordBtn"));
    tapNode(nodeOf("TimerSignUpDetailPanel", "recordnode/shareBtn"));
    EventUtils::removeAllListeners("share-test");
    ASSERT_TRUE(shared.is_object());
    ASSERT_TRUE(pumpUntil([] { return panel("SharePanel") && panel("SharePanel")->isActive(); }));
    advance(0.5);
    shoot("timer_record_share_panel");

    const std::string file =
        director().getService<eng::FileUtils>().getWritablePath() + LobbyResConfig::LOBBY_SHARE_IMAGE_NAME;
    std::filesystem::remove(file);
    eng::Node* channel = nullptr;
    for (const char* button : {"btn_wechat", "btn_qq", "btn_quillo"}) {
        eng::Node* b = nodeOf("SharePanel", button);
        if (!channel && b && b->isVisible()) channel = b;
    }
    ASSERT_NE(channel, nullptr) << "the share panel offers a channel";
    tapNode(channel);
    ASSERT_TRUE(pumpUntil([&] { return std::filesystem::exists(file); }));
    std::filesystem::create_directories("test-artifacts/match");
    std::filesystem::copy_file(file, "test-artifacts/match/timer_record_shared.png",
                               std::filesystem::copy_options::overwrite_existing);

    expectPictureOf(file, shared["data"]);
    EXPECT_EQ(eng::Image::decodeFile(file)->width(),
              static_cast<int>(director().getDesignSize().width * director().getScale()));

    // The next share draws on the target the first left: nothing of the first remains.
    Json second = shared["data"];
    second["resultData"]["rank"] = 7;
    second["resultData"]["awards"] = Json::array();
    std::optional<bool> saved;
    ShareController::getInstance().shareTimerRecordClip(second, [&saved](bool ok) { saved = ok; });
    ASSERT_TRUE(pumpUntil([&saved] { return saved.has_value(); }));
    EXPECT_TRUE(*saved);
    expectPictureOf(file, second);
}

}  // namespace
