/*
 * Serves the lobby's settings: it holds the voice type beside its stored value, empties the cache
 * folders and opens the dialog.
 */
#include "lobby/controller/SettingController.h"

#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"

SettingController::SettingController(eng::Director& director) : Service(director), director_(director) {}

void SettingController::firstReach() {
    auto& store = director_.getService<eng::KeyValueStore>();
    // A store without the key yields LOCAL_AUDIO.
    audioType_ = static_cast<int>(store.getIntegerForKey(AUDIO_TYPE_KEY, LOCAL_AUDIO));
}

void SettingController::setAudioType(int type) {
    if (type == audioType_) return;
    audioType_ = type;
    director_.getService<eng::KeyValueStore>().setIntegerForKey(AUDIO_TYPE_KEY, type);
}

void SettingController::clearCache() {
    const auto& files = director_.getService<eng::FileUtils>();
    // find may give null, in which case the folders are still cleared.
    ResManager* res = ResManager::find();
    for (const char* dir : {DOWNLOAD_DIR, VOICE_DIR}) {
        const std::string folder = files.getWritablePath() + dir;
        if (files.isDirectoryExist(folder)) files.removeDirectory(folder);
        // Runs even when the folder is missing, as textures in memory can outlast their files.
        if (res) res->removeTexturesUnder(folder);
    }
}

void SettingController::openLobbySetPanel() {
    PanelManager::getInstance().createPanel(SET_PANEL);
}
