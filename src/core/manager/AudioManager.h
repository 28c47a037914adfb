#pragma once

#include <functional>
#include <optional>
#include <string>

namespace eng {
class Director;
}

// The one way the application plays music and sound effects. It keeps the music and effects
// switches and the music volume in the key-value store (durable after each write), remembers
// the music the screen asked for while music is off, keeps one track at a time unless told
// otherwise, never starts a sound again while an earlier instance of the same file plays,
// and pauses everything while the application is in the background.
// Static functions on the state of the director alive in this process (so each test
// director starts fresh); without a director they do nothing. Main thread only.
class AudioManager {
public:
    using FinishCallback = std::function<void(int id, const std::string& path)>;
    static constexpr int INVALID_ID = -1;

    static constexpr const char* KEY_PLAY_MUSIC = "KEY_PLAY_MUSIC";
    static constexpr const char* KEY_PLAY_EFFECT = "KEY_PLAY_EFFECT";
    static constexpr const char* KEY_PLAY_MUSIC_VOLUME = "KEY_PLAY_MUSIC_VOLUME";

    // Reads the switches and the music volume from the store.
    // Makes the director's state of the manager (the core start does, after the sound engine).
    static void createState(eng::Director& director);
    static void init();
    static void preload(const std::string& path);
    // A volume that is absent or not a number is the effects volume. `stopPrevious` stops
    // the effect started last while it still plays. Nothing plays (and `onFinish` never
    // runs) with effects off, for "" or while the same file still plays.
    static void playEffect(const std::string& path, bool loop = false, std::optional<float> volume = std::nullopt,
                           FinishCallback onFinish = {}, bool stopPrevious = false);
    // Makes `path` the current music (also while music is off) and plays it unless it
    // already plays; `stopOthers` stops the other tracks first. Default volume: the music volume.
    static void playBackMusic(const std::string& path, bool loop = true, std::optional<float> volume = std::nullopt,
                              FinishCallback onFinish = {}, bool stopOthers = true);
    // Stops every track that playBackMusic started; the current music stays.
    static void stopBackMusic();
    // Stops every sound, music and effects.
    static void stopAllMusic();

    static bool isPlayMusic();
    static bool isPlayEffect();
    static void setPlayMusic(bool on);
    static void setPlayEffect(bool on);
    // Ignored above 1.
    static void setMusicVolume(float volume);
    static void setEffectsVolume(float volume);
    static float getMusicVolume();
    static float getEffectsVolume();
    static std::string getPreviousMusic();
    // The instance of a path started through the manager that still plays, or INVALID_ID.
    static int getPlayingId(const std::string& path);

    static void background();
    static void enter();
};
