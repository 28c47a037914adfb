#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/event/EventUtils.h"
#include "core/manager/SceneManager.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "sdk/desktop/DesktopGMEUtils.h"
#include "sdk/desktop/VoiceWavFile.h"
#include "sdk/gme/GMEUtils.h"
#include "support/PeerHttpFixture.h"
#include "support/platform/ToneSampleSource.h"
#include "voice/GMEUtilsEx.h"
#include "voice/VoiceEventConfig.h"
#include "voice/VoiceInitRequest.h"
#include "voice/VoiceRecordManager.h"
#include "voice/message/VoiceWatcher.h"
#include "voice/run.h"
#include "voice/views/VoiceMicButton.h"
#include "voice/views/VoiceNode.h"

// The voice module as the program starts it, on the desktop voice engine with a tone for a
// microphone and the peer's voice store, in a room "R1" whose voice node sits on the running
// scene. Records the module's events as "NAME" or "NAME:detail" (the reason of a cancel, the
// sender of a message).
class VoiceTestBed : public peer_test::PeerHttpFixture {
protected:
    static constexpr const char* kRoom = "R1";

    VoiceTestBed() {
        eng::test::HeadlessDirector::useWritableDir(director(), scratch.string());
        desktopEngine().setSampleSource(std::make_unique<ToneSampleSource>());
        desktopEngine().setStoreUrl(http.baseUrl());
        // The screen's layers, so that toasts show.
        SceneManager::getInstance().init(&scene());
        voice::run();
        for (const char* name : {VOICE_EVENT_INIT_SUCCESS, VOICE_EVENT_INIT_FAILED, VOICE_EVENT_START_FAILED,
                                 VOICE_EVENT_START_RECORDING, VOICE_EVENT_STOP_RECORDING, VOICE_EVENT_CANCEL_RECORDING,
                                 VOICE_EVENT_UPLOADING, VOICE_EVENT_UPLOAD_COMPLETE, VOICE_EVENT_DOWNLOADING,
                                 VOICE_EVENT_DOWNLOAD_COMPLETE, VOICE_EVENT_PLAYING, VOICE_EVENT_PLAY_COMPLETE}) {
            const std::string n = name;
            EventUtils::registeEventListener("VoiceTestBed", n,
                                             [this, n](Json& e) { events.push_back(describe(n, e)); });
        }
    }

    ~VoiceTestBed() override { EventUtils::removeAllListeners("VoiceTestBed"); }

    static std::string describe(const std::string& name, const Json& e) {
        const Json* data = e.contains("data") ? &e["data"] : nullptr;
        if (!data) return name;
        if (data->contains("reason")) return name + ":" + std::to_string((*data)["reason"].get<int>());
        if (data->contains("voiceRecord")) return name + ":" + (*data)["voiceRecord"].value("guid", "");
        return name;
    }

    static DesktopGMEUtils& desktopEngine() { return dynamic_cast<DesktopGMEUtils&>(GMEUtils::getInstance()); }
    static GMEUtilsEx& gme() { return GMEUtilsEx::getInstance(); }
    static VoiceRecordManager& records() { return VoiceRecordManager::getInstance(); }

    // The room's set-up with seats {guid, wpos}; the node it makes, or null.
    VoiceNode* enterRoom(const Json& players = Json::array(), const std::string& room = kRoom,
                         const std::string& userCode = "7") {
        VoiceNode* made = nullptr;
        Json data = {{"userCode", userCode},
                     {"voiceNodeProps",
                      {{"roomCode", room},
                       {"recording",
                        {{"wpos", {{"x", 200}, {"y", 150}}},
                         {"guid", "me"},
                         {"recorderIconSize", {{"width", 96}, {"height", 96}}}}},
                       {"players", players}}}};
        VoiceInitRequest::raise(scene(), std::move(data), [&](VoiceNode& n) { made = &n; });
        node = made;
        return made;
    }

    eng::Vec2 micCentre() const { return eng::test::HeadlessDirector::centreOf(*node->micButton().micIcon()); }
    void press(int finger = 0) { director().dispatchTouch(eng::TouchPhase::Began, finger, micCentre()); }
    void release(int finger = 0) { director().dispatchTouch(eng::TouchPhase::Ended, finger, micCentre()); }
    void advance(double seconds) { headless.advance(seconds); }
    // A press held for `seconds` of virtual time, released on the button.
    void hold(double seconds) {
        press();
        advance(seconds);
        release();
    }

    // A message of `seconds` in the voice store; its file id.
    std::string storedMessage(double seconds) {
        const std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * VoiceSampleSource::kSampleRate),
                                                900);
        const auto bytes = VoiceWavFile::encode(samples, VoiceSampleSource::kSampleRate);
        return http.voiceStore().put(std::string(bytes.begin(), bytes.end()));
    }
    static void announce(const Json& sender, const std::string& fileId, const Json& room = kRoom) {
        VoiceWatcher::onRoomVoice({{"uri", fileId}, {"sender", sender}, {"room", {{"code", room}}}});
    }

    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }
    // The events of these names, in order.
    std::vector<std::string> only(std::initializer_list<std::string> prefixes) const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            for (const std::string& p : prefixes) {
                if (e.rfind(p, 0) == 0) {
                    out.push_back(e);
                    break;
                }
            }
        }
        return out;
    }

    std::vector<std::string> events;
    VoiceNode* node = nullptr;
};
