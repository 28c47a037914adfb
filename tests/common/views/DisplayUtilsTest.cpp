/*
 * Exercises the DisplayUtils helpers for item icons, attire nodes, avatar frames, saved pictures
 * and web addresses. Server, phone and sub-app runtime are stood in for by scripted ones, so in
 * those tests the order of request, answer and frame matters. The item and attire controllers are
 * singletons filled from a configuration within a test, and the fixture empties both at the end.
 * Alerts outlive the call that raised them and are closed between cases.
 */
#include <filesystem>
#include <fstream>

#include "NoticeTestBed.h"
#include "common/controller/AttiredController.h"
#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "common/views/common/AlertClose.h"
#include "common/views/common/Toast.h"
#include "core/manager/DeviceManager.h"
#include "core/manager/PanelManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcService.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "sdk/general/PermissionsUtils.h"
#include "sdk/rn/RNAppManager.h"
#include "support/FakeGrpcHub.h"
#include "support/ResTestFiles.h"
#include "support/platform/ScriptedNativeSide.h"

namespace {

class DisplayUtilsTest : public NoticeTestBed {
protected:
    ~DisplayUtilsTest() override {
        // Without this a configuration from one test, such as the net picture set for GOLD_ID,
        // would still be in force in the next.
        ItemController::getInstance().clear();
        AttiredController::getInstance().clear();
    }
    ItemController& items() { return ItemController::getInstance(); }
    AttiredController& attire() { return AttiredController::getInstance(); }
    // Frames until `done`, waiting for the decode worker where it is busy (an alert loads its
    // pictures there).
    bool pumpFramesUntil(const std::function<bool()>& done) { return hd_.pumpUntil(done); }
    static std::vector<std::string> alertTexts() {
        std::vector<std::string> out;
        PanelManager& panels = PanelManager::getInstance();
        for (const std::string& index : panels.getStackPanels()) {
            // An alert that is closing can still be in the stack; it is left out because it no
            // longer counts as shown.
            if (auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index)); alert && !alert->isClosing())
                out.push_back(alert->tipTxt);
        }
        return out;
    }
    // Closes every alert, those still loading too (they go once loaded), and waits until all
    // have gone, so that none turns up in the next case.
    void closeAlerts() {
        PanelManager& panels = PanelManager::getInstance();
        // Collects the alerts into a list of their own, so that destroying them does not disturb a
        // walk through the stack, and is called again for each check whether any are left.
        auto alerts = [&panels] {
            std::vector<AlertClose*> out;
            for (const std::string& index : panels.getStackPanels()) {
                if (auto* alert = dynamic_cast<AlertClose*>(panels.getPanel(index))) out.push_back(alert);
            }
            return out;
        };
        for (AlertClose* alert : alerts()) alert->destroy(true, true);
        EXPECT_TRUE(pumpFramesUntil([&] { return alerts().empty(); }));
    }
};

TEST_F(DisplayUtilsTest, APackagedItemIconIsScaledToTheWidthAndAsksNoServer) {
    auto icon = DisplayUtils::getItemIcon(ItemController::GOLD_ID, eng::Size{100, 100});
    ASSERT_NE(icon->getSpriteFrame(), nullptr);
    // The icon is fitted by its scale, so the width seen on screen is content width times scale.
    EXPECT_NEAR(icon->getContentSize().width * icon->getScaleX(), 100, 1e-3);
    EXPECT_EQ(items().getWaitingCallbackCount(), 0u);
}

TEST_F(DisplayUtilsTest, ANetworkPictureInTheConfigurationWinsOverThePackagedOne) {
    const std::string url = "http://127.0.0.1:9/19.png";
    // The picture was downloaded before: the net cache has it, 30 by 20 (the packaged one is not).
    const std::string cached = ResManager::getInstance().netResFile(url);
    // Opening a file for writing creates no folders, so the cache folder has to exist first.
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
    // The stream is a temporary and closes at the end of the statement, so the whole picture is on
    // disk before an icon asks for it.
    std::ofstream(cached, std::ios::binary) << res_test::ResTestFiles::pngBytes(30, 20);
    items().processItemConfig({{"itemConfList", {{{"itemId", ItemController::GOLD_ID}, {"imgURL", url}}}}}, "");
    auto packaged = DisplayUtils::getItemIcon(ItemController::COINGOLD_ID);
    auto icon = DisplayUtils::getItemIcon(ItemController::GOLD_ID);
    // Without a size argument the icon measures 150 by 150, although its picture has only 30 by 20
    // pixels.
    EXPECT_EQ(icon->getContentSize(), (eng::Size{150, 150}));
    ASSERT_NE(packaged->getSpriteFrame(), nullptr);
    ASSERT_NE(icon->getSpriteFrame(), nullptr);
    ASSERT_NE(icon->getTexture(), nullptr);
    // The unusual size of 30 by 20 shows that the texture comes from the cached file.
    EXPECT_EQ(icon->getTexture()->width(), 30);
    EXPECT_EQ(icon->getTexture()->height(), 20);
    EXPECT_NE(icon->getTexture(), packaged->getTexture());
    EXPECT_EQ(items().getWaitingCallbackCount(), 0u);
}

TEST_F(DisplayUtilsTest, AnUnknownItemGivesAnEmptyIconThatAsksForItsConfiguration) {
    // The hub is there before the net client is created, so the client's connection goes through
    // it and latest() can report and answer for the server.
    FakeGrpcHub hub;
    ItemController::registerHandlers(MessageCenter::getInstance());
    MessageCenter::getInstance().createNetClient("127.0.0.1", 6000, nullptr, MessageCenter::NET_TYPE_GRPC);
    hub.latest()->emitState(GrpcService::CONNECT);
    auto icon = DisplayUtils::getItemIcon(555);
    // The icon is usable at once: it has no picture yet but already its full size, so a layout
    // around it need not wait for the server.
    EXPECT_EQ(icon->getSpriteFrame(), nullptr);
    EXPECT_EQ(icon->getContentSize(), (eng::Size{150, 150}));
    const ConnectRequest& asked = hub.latest()->sent.back();
    ASSERT_EQ(asked.path(), "item.synItemConf");
    EXPECT_EQ(Json::parse(asked.json())["itemIds"], Json::array({555}));
    // The answer carries the id of the request, which is how it finds the icon's waiting callback.
    hub.latest()->reply(asked.requestid(),
                        R"({"itemConfList":[{"itemId":555,"imgURL":"http://127.0.0.1:9/555.png"}]})");
    ASSERT_EQ(icon->getChildrenCount(), 1u) << "the net picture is on its way";
    // The child for the net picture stays hidden while that picture has not arrived.
    EXPECT_FALSE(icon->getChildren().front()->isVisible());
}

TEST_F(DisplayUtilsTest, AttireNodesShowTheEffectThePictureOrADarkBack) {
    // Attire 7 gets a picture here and an effect below, attire 8 has neither, so the ids and the
    // last argument are enough to reach each kind of node.
    attire().processAttriedConfigData(
        {{"attiredConfigList",
          Json::array({{{"attiredId", 7}, {"image", "common/items/19.png"}}, {{"attiredId", 8}, {"image", ""}}})}});
    attire().setAttiredResLib(
        {{"7", {{"url", ""}, {"skeleton", "common/effect/loading"}, {"animation", "animation"}}}});
    EXPECT_EQ(DisplayUtils::getAttiredNode("")->getChildrenCount(), 0u);
    EXPECT_EQ(DisplayUtils::getAttiredNode("0", eng::Size{120, 120})->getChildrenCount(), 0u)
        << "no frame: nothing over the head";

    // Where both exist the effect wins and no picture is added.
    auto withEffect = DisplayUtils::getAttiredNode("7");
    EXPECT_NE(withEffect->getChildByName("effect"), nullptr);
    EXPECT_EQ(withEffect->getChildByName("back"), nullptr);

    // The false switches the effect off, so the same attire shows its picture, stretched to the
    // given size.
    auto picture = DisplayUtils::getAttiredNode("7", eng::Size{80, 80}, false);
    ASSERT_NE(dynamic_cast<eng::Sprite*>(picture->getChildByName("back")), nullptr);
    EXPECT_EQ(picture->getChildByName("back")->getContentSize(), (eng::Size{80, 80}));

    auto dark = DisplayUtils::getAttiredNode("8", eng::Size{120, 60});
    auto* back = dynamic_cast<eng::LayerColor*>(dark->getChildByName("back"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getOpacity(), 178);
    // The back is centred on the node's origin: 120 by 60 reaches from -60 to 60 and from -30 to
    // 30.
    EXPECT_EQ(back->getBoundingBox(), (eng::Rect{-60, -30, 120, 60}));
}

// Player records carry the avatar frame's id as a number or a text; both show the frame,
// centred in the holder above its head, and anything else leaves an empty frame node.
TEST_F(DisplayUtilsTest, AvatarFramesTakeNumberOrTextIdsAndSitCentredAboveTheHead) {
    attire().processAttriedConfigData(
        {{"attiredConfigList", Json::array({{{"attiredId", 7}, {"image", "common/items/19.png"}}})}});
    // The flag tells whether a picture is expected inside the frame node.
    const std::pair<Json, bool> ids[] = {
        {7, true}, {"7", true}, {0, false}, {"0", false}, {nullptr, false}, {Json::object(), false}, {"", false}};
    for (const auto& [id, shown] : ids) {
        eng::Node holder;
        holder.setContentSize({100, 60});
        holder.addChild(std::make_unique<eng::Node>(), 0, "head");
        DisplayUtils::addAvatarFrame(holder, id, 80);
        // The frame node is added even when the id stands for no frame; only its "back" child is
        // missing then. The head lies at order 0, so order 1 puts the frame above it, and (50, 30)
        // is the middle of the 100 by 60 holder.
        eng::Node* frame = holder.getChildByName("frame");
        ASSERT_NE(frame, nullptr) << id.dump();
        EXPECT_EQ(frame->getLocalZOrder(), 1) << id.dump();
        EXPECT_EQ(frame->getPosition(), (eng::Vec2{50, 30})) << id.dump();
        eng::Node* back = frame->getChildByName("back");
        EXPECT_EQ(back != nullptr, shown) << id.dump();
        if (back) EXPECT_EQ(back->getContentSize(), (eng::Size{80, 80})) << id.dump();
    }
}

TEST_F(DisplayUtilsTest, PicturesAreWrittenToTheWritableFolder) {
    eng::Node& node = scenes().getSceneLayer()->addChild(DisplayUtils::getItemIcon(ItemController::GOLD_ID));
    hd_.stepFrames(1);
    // goneOk starts as true, so finding it false proves that the callback did run for the null
    // node.
    bool nodeOk = false, screenOk = false, goneOk = true;
    DisplayUtils::clipNodeToImage(&node, "node.png", [&](bool ok) { nodeOk = ok; });
    DisplayUtils::clipScreenToImage("screen.png", [&](bool ok) { screenOk = ok; });
    DisplayUtils::clipNodeToImage(nullptr, "gone.png", [&](bool ok) { goneOk = ok; });
    // No frame is stepped after the calls: without a phone to ask, the answers have come by the
    // time they return.
    EXPECT_TRUE(nodeOk);
    EXPECT_TRUE(screenOk);
    EXPECT_FALSE(goneOk);
    EXPECT_TRUE(std::filesystem::exists(dir() / "node.png"));
    EXPECT_TRUE(std::filesystem::exists(dir() / "screen.png"));
    EXPECT_FALSE(std::filesystem::exists(dir() / "gone.png"));
}

// An Android phone: the picture waits for the phone's facts and, from level 23, the storage
// permission; granted, it is copied into the share folder, refused, the alert ends it.
TEST_F(DisplayUtilsTest, OnAnAndroidPhonePicturesAskTheStoragePermissionAndGoToTheShareFolder) {
    const std::string system = "com/mirowa/sdk/general/SystemUtils";
    const std::string permissions = "com/mirowa/sdk/general/PermissionsUtils";
    const std::filesystem::path sdcard = dir() / "sdcard";
    // ok is the answer to the caller and whether the file is written, shared whether a copy
    // reaches the share folder, asked whether the permission was requested. At level 22, or when
    // the phone gives no level, the picture is saved without a request and no copy is made.
    const struct {
        const char* why;
        Json level;  // null: the phone does not answer
        bool granted, ok, shared, asked;
    } cases[] = {
        {"level 23, granted", 23, true, true, true, true},
        {"level 29, refused", 29, false, false, false, true},
        {"level 22", 22, true, true, false, false},
        {"no facts answered", nullptr, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Files left by the previous case would satisfy the existence checks below, so they go
        // first.
        std::filesystem::remove_all(sdcard);
        std::filesystem::remove(dir() / "screen.png");
        std::filesystem::remove(dir() / "node.png");
        // A fresh phone for each case starts with no recorded calls, which the count of requests
        // relies on.
        auto phone = ScriptedNativeSide::install("android");
        if (!c.level.is_null()) {
            phone->answerWith(system, "getSDKVersionInt", c.level);
            phone->answerWith(system, "getSystemSdcardPath", sdcard.string());
        }
        // Android reports a granted permission as 0 and a refused one as -1.
        phone->answerWith(permissions, "requestPermissions",
                          {{PermissionsUtils::WRITE_EXTERNAL_STORAGE, {{"grantResult", c.granted ? 0 : -1}}}});
        eng::Node& node = scenes().getSceneLayer()->addChild(DisplayUtils::getItemIcon(ItemController::GOLD_ID));
        // An empty optional means "not answered yet", which a plain bool could not tell from a
        // refusal; the wait below needs that difference.
        std::optional<bool> screenOk, nodeOk;
        DisplayUtils::clipScreenToImage("screen.png", [&](bool ok) { screenOk = ok; });
        DisplayUtils::clipNodeToImage(&node, "node.png", [&](bool ok) { nodeOk = ok; });
        ASSERT_TRUE(pumpFramesUntil([&] { return screenOk && nodeOk; }));
        EXPECT_EQ(*screenOk, c.ok);
        EXPECT_EQ(*nodeOk, c.ok);
        EXPECT_EQ(std::filesystem::exists(dir() / "screen.png"), c.ok);
        EXPECT_EQ(std::filesystem::exists(sdcard / "share" / "screen.png"), c.shared);
        EXPECT_EQ(std::filesystem::exists(sdcard / "share" / "node.png"), c.shared);
        // Two pictures make two requests: each asks for itself, even with the other under way.
        EXPECT_EQ(phone->callsTo(permissions, "requestPermissions").size(), c.asked ? 2u : 0u);
        hd_.stepFrames(3);
        // Both refused pictures raise an alert of their own with the same text.
        const std::vector<std::string> refused(2, DisplayUtils::STORAGE_REFUSED_TEXT);
        EXPECT_EQ(alertTexts(), c.ok ? std::vector<std::string>{} : refused);
        if (!c.level.is_null()) {
            // The level the phone answered is available from DeviceManager afterwards.
            EXPECT_EQ(DeviceManager::getSDKVersionInt(), c.level.get<int>());
        }
        closeAlerts();
        node.removeFromParent();
    }
}

// A node that goes while the phone asks for the permission gives no picture.
TEST_F(DisplayUtilsTest, ANodeGoneBeforeThePermissionComesGivesNoPicture) {
    auto phone = ScriptedNativeSide::install("android");
    // Level 26 is above the limit of 23, so the permission has to be asked for.
    phone->answerWith("com/mirowa/sdk/general/SystemUtils", "getSDKVersionInt", 26);
    phone->answerWith("com/mirowa/sdk/general/SystemUtils", "getSystemSdcardPath", (dir() / "sdcard").string());
    // Unlike answerWith this gives no answer, so the request stays open until the test answers it
    // by its session.
    phone->provide("com/mirowa/sdk/general/PermissionsUtils", "requestPermissions");
    eng::Node& node = scenes().getSceneLayer()->addChild(std::make_unique<eng::Node>());
    std::optional<bool> answer;
    DisplayUtils::clipNodeToImage(&node, "node.png", [&](bool ok) { answer = ok; });
    // These frames let the phone's facts arrive and the permission request go out.
    hd_.stepFrames(3);
    const auto* asked = phone->lastCall("com/mirowa/sdk/general/PermissionsUtils", "requestPermissions");
    ASSERT_NE(asked, nullptr);
    // The scene layer owned the node, so it is gone while the request is still open.
    node.removeFromParent();
    hd_.stepFrames(1);
    // The permission is granted, so the false that follows can only come from the missing node.
    phone->answer(asked->session(), {{PermissionsUtils::WRITE_EXTERNAL_STORAGE, {{"grantResult", 0}}}});
    ASSERT_TRUE(pumpFramesUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(std::filesystem::exists(dir() / "node.png"));
}

TEST_F(DisplayUtilsTest, PictureNamesWithFolderPartsAreRefusedAndTouchNoFile) {
    eng::Node& node = scenes().getSceneLayer()->addChild(std::make_unique<eng::Node>());
    std::filesystem::create_directories(dir() / "sub");
    const auto planted = dir() / "sub" / "keep.png";
    std::ofstream(planted) << "kept";
    // This name leaves the folder and comes back to the planted file. Its final place lies inside
    // the folder, so it has to be refused for its folder parts and not for where it ends up.
    const std::string escapeAndBack = "../" + dir().filename().string() + "/sub/keep.png";
    for (const std::string& name : {std::string("sub/keep.png"), escapeAndBack, std::string(".."), std::string(""),
                                    std::string("sub\\keep.png"), std::string("/tmp/x.png")}) {
        // A list and not a single flag: it shows that each call answers exactly once, with false,
        // and before it returns.
        std::vector<bool> answers;
        DisplayUtils::clipScreenToImage(name, [&](bool ok) { answers.push_back(ok); });
        DisplayUtils::clipNodeToImage(&node, name, [&](bool ok) { answers.push_back(ok); });
        EXPECT_EQ(answers, (std::vector<bool>{false, false})) << name;
        ASSERT_TRUE(std::filesystem::exists(planted)) << name;
        // The four bytes of "kept" are still there, so the file was not overwritten either.
        EXPECT_EQ(std::filesystem::file_size(planted), 4u) << name;
    }
}

TEST_F(DisplayUtilsTest, OnlyWebAddressesReachTheBrowserAndTheRuntimesTextsBecomeToasts) {
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "-x http://a"}) {
        EXPECT_FALSE(DisplayUtils::openNormalWebview(address)) << address;
    }
    // Ready sub-apps go to the native runtime, which the desktop refuses without an answer.
    DisplayUtils::openIM();
    DisplayUtils::openRnWebview("https://example.com/help");
    hd_.stepFrames(1);
    EXPECT_EQ(Toast::liveCount(), 0u);

    // Without the sub-apps the runtime answers with a text, on the next tick.
    director().setService(std::make_unique<RNAppManager>(std::vector<RNAppConfig>{}));
    DisplayUtils::openIM();
    EXPECT_EQ(Toast::liveCount(), 0u) << "the runtime answers on the next tick";
    hd_.stepFrames(1);
    EXPECT_EQ(Toast::liveCount(), 1u);

    // The in-app view takes web addresses only: the others are dropped with a log line.
    testing::internal::CaptureStdout();
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/Home/help", "-x http://a"})
        DisplayUtils::openRnWebview(address);
    // A good address among the calls must add no refusal, so the count stays at the four bad ones.
    DisplayUtils::openRnWebview("https://example.com/help");
    const std::string out = testing::internal::GetCapturedStdout();
    std::size_t refused = 0;
    // Each search starts one character after the last hit, which counts the log lines one by one.
    for (std::size_t at = out.find("refused to open an address in the web view"); at != std::string::npos;
         at = out.find("refused to open an address in the web view", at + 1))
        ++refused;
    EXPECT_EQ(refused, 4u) << out;
    EXPECT_EQ(out.find("javascript:alert"), std::string::npos) << "only the scheme is logged";
}

}  // namespace
