#pragma once

#include <string>

#include "core/util/Service.h"

namespace eng {
class Director;
}

// The lobby's voice choice (kept in the key-value store), the clearing of the downloaded
// pictures and voice recordings, and the opener of the lobby settings dialog. The voice type
// is read once, on the controller's first use. One per director (getInstance), main thread only.
class SettingController : public Service<SettingController> {
public:
    static constexpr int LOCAL_AUDIO = 0;
    static constexpr int NORMAL_AUDION = 1;
    static constexpr const char* AUDIO_TYPE_KEY = "LOBBY_KEY_AUDIO_TYPE";
    static constexpr const char* SET_PANEL = "lobby.views.panel.setting.LobbySetPanel";
    // The cache folders of the writable directory.
    static constexpr const char* DOWNLOAD_DIR = "download/";
    static constexpr const char* VOICE_DIR = "voice/";

    explicit SettingController(eng::Director& director);

    int getAudioType() const { return audioType_; }
    // Stores a voice type that differs from the held one.
    void setAudioType(int type);
    // Removes both cache folders with everything in them (a missing folder is passed over)
    // and has the resource manager forget the pictures it read from them.
    void clearCache();
    void openLobbySetPanel();

private:
    friend class Service<SettingController>;
    // The store is read on first use: the start may still move the writable folder before.
    void firstReach();

    eng::Director& director_;
    int audioType_ = LOCAL_AUDIO;
};
