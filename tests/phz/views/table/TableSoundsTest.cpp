// The table's sounds: the voice line of a drawn or played card, of a claimed action and of a
// win, in the acting player's voice, and an emoji's sound, each played from the generated files.
#include <gtest/gtest.h>

#include "core/manager/AudioManager.h"
#include "engine/services/AudioEngine.h"
#include "phz/round/RoomRecords.h"
#include "phz/round/RoundTestBed.h"
#include "phz/round/controller/PHZSetController.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/rules/PHZEnums.h"

namespace {

namespace E = phz::eventIdx;
namespace D = phz::enums::DECISION_TYPE;
constexpr long long kCode = 654321;
constexpr const char* kProbe = "phz/sound/st_win.mp3";

class TableSoundsTest : public RoundTestBed {};

TEST_F(TableSoundsTest, EachTableMomentPlaysItsSound) {
    if (!hd_.director().getService<eng::AudioEngine>().isAvailable()) GTEST_SKIP() << "no audio output";
    AudioManager::setPlayEffect(true);
    phz::PHZWatcher::dispatch("room.init", {{"room", room_records::threeSeats(kCode)}});
    ASSERT_TRUE(waitForTable());
    advance(3);
    ns().setCtl->setSoundType(phz::PHZSetController::DIALECT_SOUNT);
    const Json p2 = {{"guid", "1002"}};
    struct Case {
        const char* event;
        Json data;
        const char* sound;  // nullptr: nothing plays
    };
    const Case cases[] = {
        {E::EVENT_MOCARD, {{"player", p2}, {"cardVal", 7}}, "phz/sound/dialect/M_7.mp3"},
        {E::EVENT_DOPLAYCARD, {{"player", p2}, {"cardVal", 17}}, "phz/sound/dialect/M_17.mp3"},
        {E::EVENT_MOCARD, {{"player", p2}, {"cardVal", 0}}, nullptr},  // a hidden card
        {E::EVENT_DOACTION, {{"player", p2}, {"actionId", D::BUMP}}, "phz/sound/dialect/M_Peng.mp3"},
        {E::EVENT_HU,
         {{"player", p2}, {"data", {{"huType", phz::enums::HUSUBTYPE::ZIMO}}}},
         "phz/sound/dialect/M_ZiMo.mp3"},
        {E::EVENT_DOACTION, {{"player", p2}, {"actionId", D::PUTCARD}}, nullptr},  // a play has no line
        {E::EVENT_EMOJI, {{"id", 3}, {"sender", 1002}, {"receiver", 1002}}, "phz/sound/emoji/exp_3.mp3"},
    };
    eng::AudioEngine& engine = hd_.director().getService<eng::AudioEngine>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.dump());
        AudioManager::stopAllMusic();
        // Instance ids count up: a sound the event starts is the one after the probe's.
        AudioManager::playEffect(kProbe);
        const int probe = AudioManager::getPlayingId(kProbe);
        ASSERT_NE(probe, AudioManager::INVALID_ID);
        EventUtils::dispatchEvent(c.event, c.data);
        if (c.sound) {
            EXPECT_EQ(AudioManager::getPlayingId(c.sound), probe + 1) << c.sound;
        } else {
            EXPECT_FALSE(engine.isPlaying(probe + 1));
        }
    }
    // The voice language of the settings picks the folder.
    ns().setCtl->setSoundType(phz::PHZSetController::CN_SOUNT);
    EventUtils::dispatchEvent(E::EVENT_MOCARD, {{"player", p2}, {"cardVal", 7}});
    EXPECT_NE(AudioManager::getPlayingId("phz/sound/mandarin/M_7.mp3"), AudioManager::INVALID_ID);
}

}  // namespace
