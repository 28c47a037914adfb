#include "voice/run.h"

#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "sdk/gme/GMEUtils.h"
#include "voice/GMEUtilsEx.h"
#include "voice/VoiceEventsRegister.h"
#include "voice/VoiceHandler.h"
#include "voice/VoiceInitRequest.h"
#include "voice/VoiceRecordManager.h"
#include "voice/message/VoiceWatcher.h"

namespace {
// Once per director, so that every test director starts the module again: the mark of the
// services made, and of the rest of the start run.
struct VoiceModuleInit {
    bool VOICE_MODULE_INIT = false;
};
}  // namespace

void voice::createServices(eng::Director& director) {
    director.createService<VoiceModuleInit>();
    director.createService<VoiceRecordManager>();
    VoiceInitRequest::createTickets(director);
    director.createService<GMEUtilsEx>();
}

void voice::run() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    if (!director->findService<VoiceModuleInit>()) createServices(*director);
    auto& flag = director->getService<VoiceModuleInit>().VOICE_MODULE_INIT;
    if (flag) return;
    flag = true;
    ResManager::getInstance().addResMap("voice.TextureMap");
    GMEUtils::getInstance().setHandler(&VoiceHandler::handle);
    VoiceWatcher::registerHandlers();
    VoiceEventsRegister::registerAll();
}
