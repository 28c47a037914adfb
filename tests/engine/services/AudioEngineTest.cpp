/*
 * Plays short generated tones through the audio engine and checks their ids, finish callbacks,
 * caching and failures. A play returns an id at once, and its finish callback runs later on a
 * frame pumped by the headless director, so a test has to pump frames until the result it waits
 * for arrives. The fixture waits for the audio device before each test. One test does without the
 * fixture in order to see what happens while the device is still opening.
 */
#include "engine/services/AudioDevice.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"

#include "TempDir.h"
#include "ToneFile.h"
#include "support/engine/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Gives each test an engine whose device is ready, with two sounds: a click of 30 ms and a longer
// music tone of 400.
class AudioEngineTest : public ::testing::Test {
protected:
    // Member order matters: `files` is built from `dir`, and `audio` comes last so that it is
    // destroyed before the director and the file service it was built with.
    TempDir dir;
    eng::FileUtils files{dir / "writable"};
    eng::test::HeadlessDirector headless;  // completions arrive on its frames
    // Optional, so that it can be built in SetUp once the sound files exist, and so that a test
    // can replace the engine while the director lives on.
    std::optional<eng::AudioEngine> audio;

    void SetUp() override {
        files.setSearchPaths({dir / "res"});
        std::filesystem::create_directories(dir / "res/sound");
        writeTone(dir / "res/sound/click.wav", 30);
        writeTone(dir / "res/sound/music.wav", 400);
        audio.emplace(headless.director().getService<eng::AudioDevice>(), headless.director().getPoster(), files);
        ASSERT_TRUE(audio->isAvailable());
        // The device may open in the background, so frames are pumped until it is ready. If this
        // assertion fails, the test body is not run.
        ASSERT_TRUE(headless.pumpUntil([&] { return audio->isReady(); }));
    }
};

TEST_F(AudioEngineTest, FinishCallbackArrivesOnTheMainThreadWithIdAndPath) {
    int gotId = 0;
    std::string gotPath;
    std::thread::id thread;
    int id = audio->play2d("sound/click.wav", false, 0.7f);
    ASSERT_NE(id, eng::AudioEngine::INVALID_AUDIO_ID);
    // Setting the callback after the play has started loses nothing, because finishes are
    // delivered only on frames and none has been pumped since.
    audio->setFinishCallback(id, [&](int i, const std::string& p) {
        gotId = i;
        gotPath = p;
        thread = std::this_thread::get_id();
    });
    EXPECT_TRUE(audio->isPlaying(id));
    ASSERT_TRUE(headless.pumpUntil([&] { return gotId != 0; }));
    EXPECT_EQ(gotId, id);
    // The callback gets the path as it was given to play2d, not the full path found through the
    // search folders.
    EXPECT_EQ(gotPath, "sound/click.wav");
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_FALSE(audio->isPlaying(id));
    // The same sound plays again after it ended, with a new id.
    int again = audio->play2d("sound/click.wav");
    EXPECT_GT(again, id);
}

// Stops one sound by its id and two through stopAll, each with a callback that must stay silent.
TEST_F(AudioEngineTest, StoppedSoundsNeverReportAFinish) {
    int finishes = 0;
    auto count = [&](int, const std::string&) { ++finishes; };
    int a = audio->play2d("sound/click.wav");
    int b = audio->play2d("sound/click.wav");
    int c = audio->play2d("sound/click.wav");
    for (int id : {a, b, c}) audio->setFinishCallback(id, count);
    audio->stop(a);
    audio->stopAll();
    EXPECT_FALSE(audio->isPlaying(b));
    // An identical sound played to its end afterwards shows that the stopped ones would have had
    // time to finish, and that stopAll does not block later plays.
    int d = audio->play2d("sound/click.wav");
    bool dDone = false;
    audio->setFinishCallback(d, [&](int, const std::string&) { dDone = true; });
    ASSERT_TRUE(headless.pumpUntil([&] { return dDone; }));
    // The condition is never true, so this simply pumps on to its limit to give a late finish a
    // chance to show up; the result is ignored on purpose.
    headless.pumpUntil([] { return false; }, eng::Director::kFrameInterval, 100);
    EXPECT_EQ(finishes, 0);
}

TEST_F(AudioEngineTest, TwoLoopingTracksPlayTogetherAndObeyPauseVolumeAndStop) {
    int music = audio->play2d("sound/music.wav", true, 1.0f);
    int ambience = audio->play2d("sound/click.wav", true, 0.5f);
    ASSERT_NE(music, eng::AudioEngine::INVALID_AUDIO_ID);
    ASSERT_NE(ambience, eng::AudioEngine::INVALID_AUDIO_ID);
    bool finished = false;
    audio->setFinishCallback(ambience, [&](int, const std::string&) { finished = true; });
    // Well past the 30 ms loop of the short track: looping sounds never finish.
    int probe = audio->play2d("sound/music.wav");
    bool probeDone = false;
    audio->setFinishCallback(probe, [&](int, const std::string&) { probeDone = true; });
    ASSERT_TRUE(headless.pumpUntil([&] { return probeDone; }));
    EXPECT_FALSE(finished);
    EXPECT_TRUE(audio->isPlaying(music));
    EXPECT_TRUE(audio->isPlaying(ambience));

    audio->setVolume(music, 0.25f);
    EXPECT_FLOAT_EQ(audio->getVolume(music), 0.25f);
    // Pauses the music by id and then along with everything else, and undoes both in reverse
    // order. Only the end state is checked: music plays here, and ambience, paused by pauseAll
    // alone, is still playing further down.
    audio->pause(music);
    audio->pauseAll();
    audio->resumeAll();
    audio->resume(music);
    EXPECT_TRUE(audio->isPlaying(music));
    audio->stop(music);
    EXPECT_FALSE(audio->isPlaying(music));
    EXPECT_TRUE(audio->isPlaying(ambience));
}

TEST_F(AudioEngineTest, MissingOrUndecodableSoundsGiveMinusOne) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine reads it.
    std::ofstream(dir / "res/sound/bad.wav") << "not a sound";
    EXPECT_EQ(audio->play2d("sound/none.wav"), eng::AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(audio->play2d("sound/bad.wav"), eng::AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FALSE(audio->preload("sound/none.wav"));
    EXPECT_TRUE(audio->preload("sound/click.wav"));
    // The format is told by the content, not by the name.
    std::filesystem::copy_file(dir / "res/sound/click.wav", dir / "res/sound/click.mp3");
    EXPECT_NE(audio->play2d("sound/click.mp3"), eng::AudioEngine::INVALID_AUDIO_ID);
    // Calls on unknown ids are harmless.
    audio->stop(12345);
    audio->setVolume(12345, 0.5f);
    audio->setFinishCallback(-1, [](int, const std::string&) {});
}

// A long file is read on a worker: its sound has its id at once and starts once read. One
// stopped while its file is read never starts; a long file that turns out not to load ends its
// sounds silently, and another play of it is asked again.
TEST_F(AudioEngineTest, LongFilesAreReadAheadAndTheirSoundsStartWhenRead) {
    writeTone(dir / "res/sound/long.wav", 600);
    // Big enough to be read on the worker, unlike the few bytes of bad.wav in the test above,
    // which fail within play2d itself.
    std::ofstream(dir / "res/sound/long-bad.wav") << std::string(40000, 'x');
    std::vector<int> finished;
    const auto record = [&](int id, const std::string&) { finished.push_back(id); };
    const int stopped = audio->play2d("sound/long.wav");
    const int played = audio->play2d("sound/long.wav", false, 0.5f);
    const int bad = audio->play2d("sound/long-bad.wav");
    // Sounds that still wait for their file already count as playing, even the one whose file will
    // turn out to be broken.
    for (int id : {stopped, played, bad}) {
        ASSERT_NE(id, eng::AudioEngine::INVALID_AUDIO_ID);
        EXPECT_TRUE(audio->isPlaying(id));
        audio->setFinishCallback(id, record);
    }
    audio->stop(stopped);
    // The stopped sound no longer needs the file, but `played` still does, and that is enough to
    // refuse.
    EXPECT_FALSE(audio->uncache("sound/long.wav")) << "a sound waits for it";
    ASSERT_TRUE(headless.pumpUntil([&] { return !finished.empty(); }));
    // One entry only: the stopped sound never started, and the broken one ended without a
    // callback.
    EXPECT_EQ(finished, std::vector<int>{played});
    EXPECT_FALSE(audio->isPlaying(bad));
    // The failure is not remembered against the path: a new play gets an id again and waits for a
    // new read.
    EXPECT_NE(audio->play2d("sound/long-bad.wav"), eng::AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioEngineTest, ManySoundsAtOnceGrowTheMixer) {
    std::vector<int> ids;
    // Looping keeps all forty alive together, so none can make room for another by ending.
    for (int i = 0; i < 40; ++i) ids.push_back(audio->play2d("sound/music.wav", true));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), eng::AudioEngine::INVALID_AUDIO_ID), 0);
    EXPECT_TRUE(audio->isPlaying(ids.front()));
    EXPECT_TRUE(audio->isPlaying(ids.back()));
}

}  // namespace

namespace {

TEST_F(AudioEngineTest, TheNextEngineFindsTheDeviceOpen) {
    int id = audio->play2d("sound/music.wav", true);
    ASSERT_NE(id, eng::AudioEngine::INVALID_AUDIO_ID);
    // Ends the first engine while the director, and with it the device service, stays alive.
    audio.reset();
    audio.emplace(headless.director().getService<eng::AudioDevice>(), headless.director().getPoster(), files);
    // Ready without a single frame pumped, since the device was already open. The new engine does
    // not take over the old one's sounds, so the earlier id no longer plays.
    EXPECT_TRUE(audio->isReady());
    EXPECT_FALSE(audio->isPlaying(id));
    bool done = false;
    int click = audio->play2d("sound/click.wav");
    audio->setFinishCallback(click, [&](int, const std::string&) { done = true; });
    EXPECT_TRUE(headless.pumpUntil([&] { return done; }));
}

// The first engine of a process: its device opens on a worker and is ready from a later frame.
TEST(AudioEngineOpeningTest, SoundsAskedWhileTheDeviceOpensStartWhenItIsReady) {
    // Set up by hand because the fixture would wait for the device, and the time before that is
    // what is tested here.
    TempDir dir;
    eng::FileUtils files{dir / "writable"};
    eng::test::HeadlessDirector headless;
    files.setSearchPaths({dir / "res"});
    std::filesystem::create_directories(dir / "res/sound");
    writeTone(dir / "res/sound/click.wav", 30);
    writeTone(dir / "res/sound/music.wav", 400);
    std::ofstream(dir / "res/sound/bad.wav") << "not a sound";
    eng::AudioEngine audio(headless.director().getService<eng::AudioDevice>(), headless.director().getPoster(), files);
    // The open device can outlast the test that opened it, so this case is only reached when no
    // earlier test in the process has done so.
    if (audio.isReady()) GTEST_SKIP() << "an earlier test of this process opened the device";
    ASSERT_TRUE(audio.isAvailable());

    // A missing file is reported at once, without waiting for the device.
    EXPECT_EQ(audio.play2d("sound/none.wav"), eng::AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FALSE(audio.preload("sound/none.wav"));
    EXPECT_TRUE(audio.preload("sound/click.wav"));
    std::vector<std::pair<int, std::string>> finished;
    const auto record = [&](int id, const std::string& path) { finished.emplace_back(id, path); };
    const int click = audio.play2d("sound/click.wav", false, 0.5f);
    const int loop = audio.play2d("sound/music.wav", true);
    const int stopped = audio.play2d("sound/click.wav");
    // This file gets an id here, though the same content is refused at once when the device is
    // ready: decoding has to wait for the device.
    const int bad = audio.play2d("sound/bad.wav");
    for (int id : {click, loop, stopped, bad}) {
        ASSERT_NE(id, eng::AudioEngine::INVALID_AUDIO_ID);
        EXPECT_TRUE(audio.isPlaying(id));
        audio.setFinishCallback(id, record);
    }
    EXPECT_FLOAT_EQ(audio.getVolume(click), 0.5f);
    audio.stop(stopped);
    EXPECT_FALSE(audio.isPlaying(stopped));

    ASSERT_TRUE(headless.pumpUntil([&] { return !finished.empty(); }));
    EXPECT_TRUE(audio.isReady());
    // Only the click reports. The loop goes on, the stopped sound never started and the broken one
    // ended silently.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(click, std::string("sound/click.wav")));
    EXPECT_TRUE(audio.isPlaying(loop));
    EXPECT_FALSE(audio.isPlaying(bad)) << "its file did not load once the device was ready";
    // `bad` had the highest id so far, so a greater one shows that ids keep rising and are not
    // reused after a failure.
    EXPECT_GT(audio.play2d("sound/click.wav"), bad);
}

TEST_F(AudioEngineTest, UncachedSoundIsReadAfreshAndNotWhilePlaying) {
    int id = audio->play2d("sound/music.wav");
    ASSERT_NE(id, eng::AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FALSE(audio->uncache("sound/music.wav")) << "an instance plays it";
    audio->stop(id);
    EXPECT_TRUE(audio->uncache("sound/music.wav"));
    // A sound that was never loaded also gives true: false means that the sound is in use, not
    // that there was nothing to drop.
    EXPECT_TRUE(audio->uncache("sound/never-loaded.wav"));
    // Rewritten under the same name: the next play reads the new file, so a broken one fails.
    std::ofstream(dir / "res/sound/music.wav", std::ios::trunc) << "no longer a sound";
    // A copy left in the cache would still play, so the failure proves that the file was read
    // again.
    EXPECT_EQ(audio->play2d("sound/music.wav"), eng::AudioEngine::INVALID_AUDIO_ID);
}

}  // namespace
