/*
 * Starts sounds through the director's sound engine and records their ids by file path, so a
 * repeated request is ignored while the earlier one still counts as playing. The public calls
 * other than createState fetch the current director's state first and give up, or return a
 * default, when there is no director. Music and effects share startSound and stopSound and one
 * common registry, and each kind also has a registry of its own. init loads the saved switches and
 * music volume, which the matching setters write back.
 */
#include "core/manager/AudioManager.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "core/Global.h"
#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/KeyValueStore.h"

namespace {

constexpr const char* kTag = "AUDIOMANAGER";

using Registry = std::map<std::string, int>;

// The manager's state for one director: made by the core start after the director's sound
// engine, ends with the director. The engine and the settings store are found at each use, so
// a store a test puts in place of the first one is the one written.
struct AudioState {
    explicit AudioState(eng::Director& director) : director(director) {}
    // Finish callbacks hold only a weak_ptr to this flag, so once the state is gone their lock()
    // fails and they return before touching it.
    ~AudioState() { *alive = false; }
    eng::AudioEngine& engine() const { return director.getService<eng::AudioEngine>(); }
    eng::KeyValueStore& store() const { return director.getService<eng::KeyValueStore>(); }

    eng::Director& director;
    bool musicOn = true;
    bool effectOn = true;
    float musicVolume = 1.f;
    float effectsVolume = 1.f;
    // The path last given to playBackMusic, kept while music is off so that setPlayMusic(true) can
    // start it.
    std::string currentMusic;
    float lastMusicVolume = 1.f;
    // Path to engine id; a missing entry and INVALID_ID both mean "not playing". `instances`
    // covers every sound begun by startSound, the other two only their own kind.
    Registry music, instances, effects;
    std::string lastEffect;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// Null without a director, so callers must check before use.
AudioState* state() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->getService<AudioState>() : nullptr;
}

bool isPlaying(const Registry& registry, const std::string& path) {
    auto it = registry.find(path);
    return it != registry.end() && it->second != AudioManager::INVALID_ID;
}

// Absent and NaN give the fallback; 0 is a real volume and is kept.
float volumeOr(std::optional<float> volume, float fallback) {
    return volume && !std::isnan(*volume) ? *volume : fallback;
}

void store(AudioState& s, const std::string& key, const std::string& value) {
    if (!key.empty()) s.store().setStringForKey(key, value);
}

std::string load(AudioState& s, const std::string& key) {
    return key.empty() ? std::string() : s.store().getStringForKey(key, "");
}

// Starts the file and records its id under the path. A failed start records INVALID_ID, which
// isPlaying reads as not playing, so the same path can be tried again. The caller adds the id to
// the registry of its kind.
int startSound(AudioState& s, const std::string& path, bool loop, float volume, AudioManager::FinishCallback onFinish) {
    int id = s.engine().play2d(path, loop, volume);
    if (id != AudioManager::INVALID_ID) {
        std::weak_ptr<bool> alive = s.alive;
        AudioState* self = &s;
        s.engine().setFinishCallback(id, [self, alive, path, onFinish](int finished, const std::string&) {
            if (!alive.lock()) return;
            // onFinish runs before the entries are reset, so inside it the path still counts as
            // playing and playEffect for the same path returns without starting anything.
            if (onFinish) tryCall(onFinish, finished, path);
            self->effects[path] = AudioManager::INVALID_ID;
            self->instances[path] = AudioManager::INVALID_ID;
        });
    }
    s.instances[path] = id;
    return id;
}

// Resets the entries by hand, because a stopped sound does not report its end through the finish
// callback. The music registry is left to stopMusicTracks.
void stopSound(AudioState& s, const std::string& path, int id) {
    s.engine().pause(id);
    s.engine().stop(id);
    s.instances[path] = AudioManager::INVALID_ID;
    s.effects[path] = AudioManager::INVALID_ID;
}

void stopMusicTracks(AudioState& s) {
    // The tracks are moved to a local map so the registry is already empty while they are stopped;
    // clear() is needed because a moved-from map has no guaranteed content.
    Registry tracks = std::move(s.music);
    s.music.clear();
    for (const auto& [path, id] : tracks)
        if (id != AudioManager::INVALID_ID) stopSound(s, path, id);
}

}  // namespace

void AudioManager::createState(eng::Director& director) {
    director.createService<AudioState>();
}

void AudioManager::init() {
    AudioState* s = state();
    if (!s) return;
    // An empty answer means nothing was saved and keeps the default; any text other than "true"
    // switches off.
    if (std::string t = load(*s, KEY_PLAY_MUSIC); !t.empty()) s->musicOn = t == "true";
    if (std::string t = load(*s, KEY_PLAY_EFFECT); !t.empty()) s->effectOn = t == "true";
    if (std::string t = load(*s, KEY_PLAY_MUSIC_VOLUME); !t.empty()) {
        char* end = nullptr;
        float v = std::strtof(t.c_str(), &end);
        // Text that does not start with a number leaves `end` at the beginning and keeps the
        // default: "0.5" gives 0.5, "abc" leaves 1.
        if (end != t.c_str() && !std::isnan(v)) s->musicVolume = v;
    }
}

void AudioManager::preload(const std::string& path) {
    AudioState* s = state();
    if (!s || path.empty()) return;
    printLog(kTag, "preloadMusic:%s ", path.c_str());
    s->engine().preload(path);
}

void AudioManager::playEffect(const std::string& path, bool loop, std::optional<float> volume, FinishCallback onFinish,
                              bool stopPrevious) {
    AudioState* s = state();
    if (!s || !s->effectOn) return;
    // The check uses the common registry, so a file now playing as music is not started as an
    // effect either.
    if (path.empty() || isPlaying(s->instances, path)) return;
    float v = volumeOr(volume, s->effectsVolume);
    // Before the first effect lastEffect is "", which is never a key in `effects`, so nothing is
    // stopped.
    if (stopPrevious && isPlaying(s->effects, s->lastEffect)) stopSound(*s, s->lastEffect, s->effects[s->lastEffect]);
    int id = startSound(*s, path, loop, v, std::move(onFinish));
    s->effects[path] = id;
    s->lastEffect = path;
    printLog(kTag, "playEffect:%s loop:%s volume:%.2f, id = %d", path.c_str(), loop ? "true" : "false", v, id);
}

void AudioManager::playBackMusic(const std::string& path, bool loop, std::optional<float> volume,
                                 FinishCallback onFinish, bool stopOthers) {
    AudioState* s = state();
    if (!s) return;
    // Set before the switch is checked, so a request made while music is off is remembered.
    s->currentMusic = path;
    if (!s->musicOn) return;
    if (path.empty() || isPlaying(s->music, path)) return;
    // Comes after the isPlaying check: asking for the track already playing neither restarts it
    // nor stops the others.
    if (stopOthers) stopMusicTracks(*s);
    float v = volumeOr(volume, s->musicVolume);
    s->lastMusicVolume = v;
    s->music[path] = startSound(*s, path, loop, v, std::move(onFinish));
    printLog(kTag, "playBackMusic:%s loop:%s volume:%.2f", path.c_str(), loop ? "true" : "false", v);
}

void AudioManager::stopBackMusic() {
    if (AudioState* s = state()) stopMusicTracks(*s);
}

// Stopped sounds never report their end, so every registry forgets them here; otherwise
// no effect cut off by this call could ever play again.
void AudioManager::stopAllMusic() {
    AudioState* s = state();
    if (!s) return;
    s->engine().stopAll();
    s->music.clear();
    s->instances.clear();
    s->effects.clear();
}

bool AudioManager::isPlayMusic() {
    AudioState* s = state();
    return s && s->musicOn;
}

bool AudioManager::isPlayEffect() {
    AudioState* s = state();
    return s && s->effectOn;
}

void AudioManager::setPlayMusic(bool on) {
    AudioState* s = state();
    if (!s || s->musicOn == on) return;
    // The switch must change before playBackMusic, which returns early while music is off. The
    // track comes back looping, at the last volume used and without its earlier finish callback.
    s->musicOn = on;
    if (on) {
        playBackMusic(s->currentMusic, true, s->lastMusicVolume);
    } else {
        stopMusicTracks(*s);
    }
    store(*s, KEY_PLAY_MUSIC, on ? "true" : "false");
}

void AudioManager::setPlayEffect(bool on) {
    AudioState* s = state();
    if (!s || s->effectOn == on) return;
    s->effectOn = on;
    store(*s, KEY_PLAY_EFFECT, on ? "true" : "false");
}

void AudioManager::setMusicVolume(float volume) {
    AudioState* s = state();
    // Written as !(volume <= 1) so that NaN is refused along with values above 1.
    if (!s || volume == s->musicVolume || !(volume <= 1.f)) return;
    s->musicVolume = volume;
    store(*s, KEY_PLAY_MUSIC_VOLUME, formatString("%g", volume));
    // Running tracks follow at once, including those started with a volume of their own.
    for (const auto& [path, id] : s->music)
        if (id != INVALID_ID) s->engine().setVolume(id, volume);
}

// Applies to effects started later without a volume of their own; running ones keep theirs, and
// the value is not saved.
void AudioManager::setEffectsVolume(float volume) {
    AudioState* s = state();
    if (s && volume != s->effectsVolume && volume <= 1.f) s->effectsVolume = volume;
}

float AudioManager::getMusicVolume() {
    AudioState* s = state();
    return s ? s->musicVolume : 1.f;
}

float AudioManager::getEffectsVolume() {
    AudioState* s = state();
    return s ? s->effectsVolume : 1.f;
}

std::string AudioManager::getPreviousMusic() {
    AudioState* s = state();
    return s ? s->currentMusic : std::string();
}

int AudioManager::getPlayingId(const std::string& path) {
    AudioState* s = state();
    if (!s || !isPlaying(s->instances, path)) return INVALID_ID;
    return s->instances.at(path);
}

// The registries stay as they are, so paused sounds still count as playing and are not started
// twice.
void AudioManager::background() {
    if (AudioState* s = state()) s->engine().pauseAll();
}

void AudioManager::enter() {
    if (AudioState* s = state()) s->engine().resumeAll();
}
