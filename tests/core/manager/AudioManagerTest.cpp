/*
 * Checks that AudioManager starts, skips, stops and remembers sounds, by asking the audio engine
 * what really plays and the key-value store what was saved. The manager is called through static
 * functions, so it has no object in the fixture; each test calls init() itself, after any stored
 * settings it wants read. The fixture owns a headless director, whose services supply the engine
 * and the store, and a set of wav files installed on it. A restart swaps the director but keeps
 * the files, which is how the tests tell saved settings from those held in memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/manager/AudioManager.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/KeyValueStore.h"
#include "support/ResTestFiles.h"
#include "support/engine/HeadlessDirector.h"

namespace {

constexpr const char* kLobby = "sound/lobby.wav";
constexpr const char* kTable = "sound/table.wav";
constexpr const char* kClick = "sound/click.wav";
constexpr const char* kClose = "sound/close.wav";

// Runs under the dummy audio driver: sounds "play" silently in real time, and every sound
// here lasts far longer than a test, so only stops end them.
class AudioManagerTest : public ::testing::Test {
protected:
    // The files must exist before any sound is asked for. GTEST_SKIP in SetUp also keeps the test
    // body from running, so a machine without audio reports skipped tests rather than failed ones.
    void SetUp() override {
        for (const char* path : {kLobby, kTable, kClick, kClose}) files->writeWav(path, 30);
        if (!engine().isAvailable()) GTEST_SKIP() << "no audio output, not even the dummy driver";
    }
    eng::AudioEngine& engine() { return headless->director().getService<eng::AudioEngine>(); }
    eng::KeyValueStore& store() { return headless->director().getService<eng::KeyValueStore>(); }
    bool playing(const char* path) { return AudioManager::getPlayingId(path) != AudioManager::INVALID_ID; }
    // A new start of the application on the same files.
    void restart() {
        // Resetting first destroys the old director before the next one is built; a plain
        // assignment would have both alive for a moment. The files object outlives the swap and
        // has to be installed on the new director.
        headless.reset();
        headless = std::make_unique<eng::test::HeadlessDirector>();
        files->install(headless->director());
    }

    // Declared before the files because their initializer uses the director; on teardown the files
    // then go first.
    std::unique_ptr<eng::test::HeadlessDirector> headless = std::make_unique<eng::test::HeadlessDirector>();
    std::unique_ptr<res_test::ResTestFiles> files = std::make_unique<res_test::ResTestFiles>(headless->director());
};

TEST_F(AudioManagerTest, MusicOffAtStartRemembersTheTrackAndPlaysItWhenSwitchedOn) {
    // Written before init(), which reads the switch from the store.
    store().setStringForKey(AudioManager::KEY_PLAY_MUSIC, "false");
    AudioManager::init();
    EXPECT_FALSE(AudioManager::isPlayMusic());

    AudioManager::setPlayMusic(true);  // nothing asked for yet: nothing plays
    EXPECT_FALSE(playing(kLobby));
    AudioManager::setPlayMusic(false);

    // With music off the call only records the track: its 0.7 is not kept, so switching on below
    // plays at 1.
    AudioManager::playBackMusic(kLobby, true, 0.7f);
    EXPECT_FALSE(playing(kLobby));
    EXPECT_EQ(AudioManager::getPreviousMusic(), kLobby);
    AudioManager::setPlayMusic(true);
    ASSERT_TRUE(playing(kLobby));
    EXPECT_FLOAT_EQ(engine().getVolume(AudioManager::getPlayingId(kLobby)), 1.f);  // none started before
    EXPECT_EQ(store().getStringForKey(AudioManager::KEY_PLAY_MUSIC), "true");

    AudioManager::setPlayMusic(false);
    EXPECT_FALSE(playing(kLobby));
    EXPECT_EQ(store().getStringForKey(AudioManager::KEY_PLAY_MUSIC), "false");
}

TEST_F(AudioManagerTest, TheTrackPlayingIsNotRestartedAndOthersStopUnlessKept) {
    AudioManager::init();
    AudioManager::playBackMusic(kLobby, true, 0.5f);
    int first = AudioManager::getPlayingId(kLobby);
    // Asking for the track that already plays changes nothing, not even the volume: the id stays
    // the same and 0.5 wins over 0.9.
    AudioManager::playBackMusic(kLobby, true, 0.9f);
    EXPECT_EQ(AudioManager::getPlayingId(kLobby), first);
    EXPECT_FLOAT_EQ(engine().getVolume(first), 0.5f);

    AudioManager::playBackMusic(kTable);
    EXPECT_FALSE(playing(kLobby));
    EXPECT_TRUE(playing(kTable));

    // The last argument keeps other tracks playing, so two sound at once. The later stop must end
    // both, while the lobby track, asked for last, stays the one to replay.
    AudioManager::playBackMusic(kLobby, true, std::nullopt, {}, false);
    EXPECT_TRUE(playing(kLobby));
    EXPECT_TRUE(playing(kTable));
    AudioManager::stopBackMusic();
    EXPECT_FALSE(playing(kLobby));
    EXPECT_FALSE(playing(kTable));
    EXPECT_EQ(AudioManager::getPreviousMusic(), kLobby);

    // Switching back on replays the current track at the volume last used to start music.
    AudioManager::setPlayMusic(false);
    AudioManager::setPlayMusic(true);
    EXPECT_FLOAT_EQ(engine().getVolume(AudioManager::getPlayingId(kLobby)), 1.f);
}

TEST_F(AudioManagerTest, AnEffectStillPlayingIsSkippedUntilItIsStopped) {
    AudioManager::init();
    // Stays 0 to the end: neither a skipped request nor an effect cut short by a stop counts as
    // finished.
    int finished = 0;
    auto onFinish = [&](int, const std::string&) { ++finished; };
    AudioManager::playEffect(kClick, false, 0.7f, onFinish);
    int first = AudioManager::getPlayingId(kClick);
    ASSERT_NE(first, AudioManager::INVALID_ID);
    EXPECT_FLOAT_EQ(engine().getVolume(first), 0.7f);
    AudioManager::playEffect(kClick, false, 0.7f, onFinish);
    EXPECT_EQ(AudioManager::getPlayingId(kClick), first);

    // stopPrevious stops the effect started last, whatever its path.
    AudioManager::playEffect(kClose, false, 0.7f, {}, true);
    EXPECT_FALSE(playing(kClick));
    EXPECT_TRUE(playing(kClose));
    // Without stopPrevious the closing sound goes on, and the click, stopped above, may start
    // again. No volume is given, so it plays at 1.
    AudioManager::playEffect(kClick);
    EXPECT_TRUE(playing(kClick));
    EXPECT_TRUE(playing(kClose));
    EXPECT_FLOAT_EQ(engine().getVolume(AudioManager::getPlayingId(kClick)), 1.f);
    EXPECT_EQ(finished, 0);
}

TEST_F(AudioManagerTest, EffectsOffOrAnEmptyPathPlayNothing) {
    AudioManager::init();
    int finished = 0;
    // An empty path is dropped without a callback, even while effects are still switched on.
    AudioManager::playEffect("", false, 1.f, [&](int, const std::string&) { ++finished; });
    AudioManager::setPlayEffect(false);
    EXPECT_EQ(store().getStringForKey(AudioManager::KEY_PLAY_EFFECT), "false");
    AudioManager::playEffect(kClick, false, 1.f, [&](int, const std::string&) { ++finished; });
    EXPECT_FALSE(playing(kClick));
    EXPECT_EQ(finished, 0);
}

TEST_F(AudioManagerTest, StopAllLetsEverySoundPlayAgain) {
    AudioManager::init();
    AudioManager::playBackMusic(kLobby);
    AudioManager::playEffect(kClick);
    AudioManager::stopAllMusic();
    EXPECT_FALSE(playing(kClick));
    // Both requests would be skipped as already playing if the stop left the old ids behind.
    AudioManager::playEffect(kClick);
    AudioManager::playBackMusic(kLobby);
    EXPECT_TRUE(playing(kClick));
    EXPECT_TRUE(playing(kLobby));
}

TEST_F(AudioManagerTest, SwitchesAndMusicVolumeSurviveARestartButTheEffectsVolumeDoesNot) {
    AudioManager::init();
    AudioManager::setPlayEffect(false);
    AudioManager::setMusicVolume(0.25f);
    // Out of range, so the 0.25 set before stays and is also the value saved.
    AudioManager::setMusicVolume(1.5f);  // ignored
    AudioManager::setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioManager::getMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::getEffectsVolume(), 0.5f);

    restart();
    AudioManager::init();
    EXPECT_TRUE(AudioManager::isPlayMusic());
    EXPECT_FALSE(AudioManager::isPlayEffect());
    EXPECT_FLOAT_EQ(AudioManager::getMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::getEffectsVolume(), 1.f);
    // No volume is passed, so the engine gets the saved music volume, 0.25.
    AudioManager::playBackMusic(kLobby);
    EXPECT_FLOAT_EQ(engine().getVolume(AudioManager::getPlayingId(kLobby)), 0.25f);
}

TEST_F(AudioManagerTest, MusicVolumeChangesReachThePlayingTracks) {
    AudioManager::init();
    AudioManager::playBackMusic(kLobby);
    AudioManager::setMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(engine().getVolume(AudioManager::getPlayingId(kLobby)), 0.4f);
}

}  // namespace
