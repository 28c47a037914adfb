// The bottom bar, the match-rate label and the voice seat by table mode, on the game scene.
#include <gtest/gtest.h>

#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "phz/round/RoomRecords.h"
#include "phz/round/RoundTestBed.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/bar/PHZBottomBox.h"
#include "phz/views/bar/PHZVoiceLayout.h"
#include "phz/views/bg/PHZGameBg.h"
#include "phz/views/scene/PHZTableLayers.h"
#include "voice/VoiceEventConfig.h"

namespace {

constexpr long long kCode = 654321;

// enter() takes a room record and stops at a table that is up, with bar and voice set. A test
// shapes the record first, because the room's types decide what the bar and the voice seat do.
class TableBarsTest : public RoundTestBed {
protected:
    void enter(Json room) {
        // Registered before the room arrives, since voice starts on the way into the table and the
        // count would otherwise miss it.
        EventUtils::registeEventListener("TableBarsTest", VOICE_EVENT_INIT, [this](Json&) { ++voiceStarts; });
        phz::PHZWatcher::dispatch("room.init", {{"room", std::move(room)}});
        ASSERT_TRUE(waitForTable());
        auto* scene = dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene());
        ASSERT_NE(scene, nullptr);
        bar = dynamic_cast<phz::PHZBottomBox*>(scene->getChildByName(phz::PHZTableLayers::BOTTOM));
        voice = dynamic_cast<phz::PHZVoiceLayout*>(scene->getChildByName(phz::PHZTableLayers::VOICE));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(voice, nullptr);
    }
    // The listener captures this, so it must not outlive the fixture.
    ~TableBarsTest() override { EventUtils::removeAllListeners("TableBarsTest"); }
    // Both point into the current scene and are looked up again by each enter().
    phz::PHZBottomBox* bar = nullptr;
    phz::PHZVoiceLayout* voice = nullptr;
    int voiceStarts = 0;
};

TEST_F(TableBarsTest, APrivateRoomShowsOnlyTheTimeAndStartsVoiceOnce) {
    enter(room_records::threeSeats(kCode));
    EXPECT_FALSE(bar->coinShown());
    // Five characters with a colon in the middle, as in "12:34".
    EXPECT_EQ(bar->timeText().size(), 5u);
    EXPECT_EQ(bar->timeText()[2], ':');
    EXPECT_TRUE(voice->started());
    EXPECT_EQ(voiceStarts, 1);
    // The voice record names every seat and the own room.
    const Json record = phz::PHZVoiceLayout::voiceRecord();
    EXPECT_EQ(record["voiceNodeProps"]["roomCode"], kCode);
    EXPECT_EQ(record["voiceNodeProps"]["players"].size(), 3u);
    // A table rebuild does not start voice again.
    EventUtils::dispatchEvent(phz::eventIdx::EVENT_SENDINFO, Json());
    // The count covers the whole test, so it stays at one only if the rebuild sends no second
    // start.
    EXPECT_EQ(voiceStarts, 1);
}

TEST_F(TableBarsTest, AGoldTableShowsTheOwnGoldAndHasNoVoice) {
    Json room = room_records::twoSeats(kCode);
    // The room type and the config type are set together to make a gold table. The check of the
    // game type below stops the test if they no longer do.
    room["type"] = phz::enums::ROOM_TYPE::MIX;
    room["config"]["type"] = phz::enums::MATCH_TYPE::GOLD;
    enter(room);
    ASSERT_EQ(data().getGameType(), phz::enums::GAME_TYPE::RATE);
    EXPECT_TRUE(bar->coinShown());
    // The own player comes with a score of 100 in the room record.
    EXPECT_EQ(bar->coinText(), StringUtil::formatNum(100));
    EXPECT_FALSE(voice->started());
    EXPECT_EQ(voiceStarts, 0);
    // A score update after the round reaches the bar.
    data().getMyPlayer()->setScore(123456);
    // Setting the score changes only the data, and this event carries it to the bar.
    EventUtils::dispatchEvent(phz::eventIdx::EVENT_UPDATE_SCORE, Json());
    EXPECT_EQ(bar->coinText(), StringUtil::formatNum(123456));
}

// The match rate shows only at timed-match tables, with the room's base score.
TEST_F(TableBarsTest, TheMatchRateShowsOnlyInTimedMatches) {
    struct Case {
        int roomType, configType;
        bool shown;
    };
    const Case cases[] = {{phz::enums::ROOM_TYPE::MATCH, phz::enums::MATCH_TYPE::TIMER, true},
                          {phz::enums::ROOM_TYPE::PRIVATE, 1, false}};
    int round = 1;
    for (const Case& c : cases) {
        // The round goes up with each row, so the second room arrives as round 2 and not as a
        // repeat of the first.
        Json room = room_records::twoSeats(kCode, round++);
        room["type"] = c.roomType;
        room["config"]["type"] = c.configType;
        room["config"]["baseScore"] = 2;
        enter(room);
        // The label belongs to the scene's background and not to the scene, so it is reached from
        // there.
        auto* bg = dynamic_cast<PHZGameBg*>(SceneManager::getInstance().getRunSceneBg());
        ASSERT_NE(bg, nullptr);
        const auto* title = dynamic_cast<const eng::Label*>(bg->layout()->getChildByName("title"));
        ASSERT_NE(title, nullptr);
        // The label exists at both tables and only its visibility differs. Its text is compared
        // just where it shows, with the base score of 2 set above.
        EXPECT_EQ(title->isVisible(), c.shown) << c.roomType;
        if (c.shown) {
            EXPECT_EQ(title->getString(), "比赛倍率:2");
        }
        EXPECT_FALSE(bar->coinShown()) << "only gold tables show gold";
    }
}

}  // namespace
