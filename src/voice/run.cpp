#include "voice/run.h"

#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "sdk/gme/GMEUtils.h"
#include "voice/GMEUtilsEx.h"
#include "voice/VoiceEventsRegister.h"
#include "voice/VoiceHandler.h"
#include "voice/VoiceRecordManager.h"
#include "voice/message/VoiceWatcher.h"

namespace {
// Once per director, so that every test director starts the module again.
struct VoiceModuleInit {
    bool VOICE_MODULE_INIT = false;
};
}  // namespace

void voice::run() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    auto& flag = director->service<VoiceModuleInit>().VOICE_MODULE_INIT;
    if (flag) return;
    flag = true;
    ResManager::getInstance().addResMap("voice.TextureMap");
    VoiceRecordManager::getInstance();
    GMEUtilsEx::getInstance();
    GMEUtils::getInstance().setHandler(&VoiceHandler::handle);
    VoiceWatcher::registerHandlers();
    VoiceEventsRegister::registerAll();
}
