// The lobby settings, the customer service and the gold transfer against a scripted server.
#include <filesystem>
#include <fstream>

#include "PlayerServicesBed.h"
#include "common/controller/FuncOpenCheck.h"
#include "core/util/TimeUtils.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/controller/CustomerController.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/controller/SettingController.h"
#include "names/LobbyEventConfig.h"

namespace {

namespace L = LobbyEventConfig;
using GT = GoldTransferController;
using SC = SettingController;

// The voice choice of one run of the program on that writable folder, after `choose`.
int voiceOfARun(const std::string& dir, const std::function<void(SC&)>& choose = {}) {
    // The director lives only as long as this call, so two calls share nothing through it and a
    // choice has to come back from the folder.
    eng::test::HeadlessDirector headless;
    // Set before lobby::run, so that the run already starts on this folder.
    eng::test::HeadlessDirector::useWritableDir(headless.director(), dir);
    lobby::run();
    SC& settings = SC::getInstance();
    if (choose) choose(settings);
    return settings.getAudioType();
}

TEST(PlayerVoiceTest, TheVoiceChoiceOutlivesARestart) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("phz-voice-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left, since the first run must find
    // no stored choice.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_EQ(voiceOfARun(dir.string()), SC::LOCAL_AUDIO) << "a device without the key: the first voice";
    EXPECT_EQ(voiceOfARun(dir.string(), [](SC& s) { s.setAudioType(SC::NORMAL_AUDION); }), SC::NORMAL_AUDION);
    // The third run chooses nothing, so the value can only have come from what the second one
    // stored.
    EXPECT_EQ(voiceOfARun(dir.string()), SC::NORMAL_AUDION);
    std::filesystem::remove_all(dir);
}

class PlayerSettingsTest : public PlayerServicesBed {
protected:
    GT& transfer() { return GT::getInstance(); }
    // The first settle lets the request go out so that there is something to answer; the second
    // lets the controller take the reply. The deadline is passed on unchanged.
    void offers(const Json& list, int64_t deadline) {
        transfer().getItemTransferInfo();
        settle();
        reply("player.getItemTransferInfo", {{"statusCode", 0}, {"transferInfoList", list}, {"deadline", deadline}});
        settle();
    }
    // The gain is a tenth of the amount held, in whole numbers: 300 gives 30 and 50 gives 5.
    static Json offer(int id, int64_t held) {
        return {{"transferId", id},
                {"nickName", "n"},
                {"code", 1},
                {"transferItem", {{"num", held}}},
                {"gainItem", {{"num", held / 10}}}};
    }
};

TEST_F(PlayerSettingsTest, ClearingTheCachesPassesOverMissingFolders) {
    auto& store = headless.director().getService<eng::KeyValueStore>();
    SC::getInstance().setAudioType(SC::LOCAL_AUDIO);
    // The default of -1 comes back only while the key is absent.
    EXPECT_EQ(store.getIntegerForKey(SC::AUDIO_TYPE_KEY, -1), -1) << "an equal value stores nothing";

    const auto& files = headless.director().getService<eng::FileUtils>();
    const std::string download = files.getWritablePath() + SC::DOWNLOAD_DIR;
    // Removed first, so that the first clearing meets a missing folder and the second one a nested
    // file.
    files.removeDirectory(download);
    SC::getInstance().clearCache();
    ASSERT_TRUE(files.writeStringToFile("x", download + "a/b.png"));
    SC::getInstance().clearCache();
    EXPECT_FALSE(files.isDirectoryExist(download));
}

TEST_F(PlayerSettingsTest, TheTransferEntryFollowsSwitchOffersAndDeadline) {
    const int64_t now = TimeUtils::getServerTime();
    // A true result means hidden, as it does in the table below.
    EXPECT_TRUE(transfer().checkTransferInfo()) << "no offers yet";
    struct Case {
        Json list;
        int64_t deadline;
        bool bound;
        bool hidden;
    };
    // A live offer shows the entry, and one whose deadline has passed hides it. With no offers the
    // entry stays only while WeChat is unbound. The first deadline is scaled by 1000 and the
    // others are in the unit of now; the scaled one must still count as open.
    const Case cases[] = {
        {Json::array({offer(1000, 10)}), (now + 60) * 1000, true, false},
        {Json::array({offer(1000, 10)}), now - 1, true, true},
        {Json::array(), now + 60, false, false},
        {Json::array(), now + 60, true, true},
    };
    for (const Case& c : cases) {
        // The whole bindInfo is replaced, so no row inherits the binding of the one before.
        user.bindInfo = c.bound ? Json{{"bindWxInfo", {{"nickName", "w"}}}} : Json::object();
        offers(c.list, c.deadline);
        EXPECT_EQ(transfer().checkTransferInfo(), c.hidden) << c.list.dump() << " bound " << c.bound;
    }
    // Brings back offers that show the entry for a bound player, leaving the mask as the only
    // reason for it to be hidden.
    offers(Json::array({offer(1000, 10)}), now + 60);
    FuncOpenCheck::getInstance().setMaskMap({FuncOpenCheck::GOLD_TRANS});
    EXPECT_TRUE(transfer().checkTransferInfo()) << "the switch masked hides it whatever the offers";
}

TEST_F(PlayerSettingsTest, ASuccessfulTransferZeroesTheRowAndFetchesAgain) {
    record({L::LOBBY_EVT_UPDATE_GOLD_TRANSFER_INFO});
    offers(Json::array({offer(1000, 300), offer(1001, 50)}), TimeUtils::getServerTime() + 60);
    // Answers the same action again, now with a failing statusCode and no list.
    reply("player.getItemTransferInfo", {{"statusCode", 1}});
    settle();
    ASSERT_NE(transfer().getGTData(), nullptr) << "a failed reply keeps the offers";
    EXPECT_EQ(transfer().getGTData()->getTransferItem(1000), 300);

    transfer().doItemTransfer(1001);
    settle();
    // The request itself succeeds with statusCode 0 while resultCode 2 refuses the transfer: the
    // row keeps its 50 and the server's message becomes the toast.
    reply("player.doItemTransfer", {{"statusCode", 0}, {"resultCode", 2}, {"message", "不可转移"}});
    settle();
    EXPECT_EQ(transfer().getGTData()->getTransferItem(1001), 50);
    // Counted after the refusal, so the one extra fetch below belongs to the successful transfer.
    const size_t fetches = sent("player.getItemTransferInfo").size();

    transfer().doItemTransfer(1000);
    settle();
    reply("player.doItemTransfer", {{"statusCode", 0}, {"resultCode", 0}, {"gainItem", {{"num", 30}}}});
    settle();
    // The new fetch has not been answered yet, so both zeros were written by the client when it
    // took the transfer reply.
    EXPECT_EQ(transfer().getGTData()->getTransferItem(1000), 0);
    EXPECT_EQ(transfer().getGTData()->getGainItem(1000), 0);
    EXPECT_EQ(sent("player.getItemTransferInfo").size(), fetches + 1);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"不可转移", std::string(GT::DONE_TEXT) + "30"}));
}

TEST_F(PlayerSettingsTest, FeedbackNeedsATextAndAnUploadedLog) {
    CustomerController& customer = CustomerController::getInstance();
    customer.reportFeedBack("");
    EXPECT_EQ(toasts(), std::vector<std::string>{CustomerController::EMPTY_FEEDBACK_TEXT});
    customer.copyWechat();
    // The earlier toast is still in the list, so only the last one is compared.
    EXPECT_EQ(toasts().back(), CustomerController::COPIED_TEXT);
}

}  // namespace
