// Linked into the test programs of the lobby and of the whole application: their headless
// directors get the services of the core, the platform layer, the common area, the lobby, the
// club, the matches, the voice module, the chat app and the game, made by the modules' own creation
// functions in the order the program's starts make them.
#include "club/run.h"
#include "common/run.h"
#include "core/CoreServices.h"
#include "im/run.h"
#include "lobby/run.h"
#include "match/run.h"
#include "phz/run.h"
#include "platform/PlatformServices.h"
#include "support/engine/HeadlessDirector.h"
#include "support/starts/MeantOverlap.h"
#include "voice/run.h"

namespace {

void start(eng::Director& director) {
    createCoreServices(director);
    createPlatformServices(director);
    common::createServices(director);
    lobby::createServices(director);
    club::createServices(director);
    match::createServices(director);
    voice::createServices(director);
    im::createServices(director);
    phz::createServices(director);
}

const bool installed = (eng::test::HeadlessDirector::installSystemStart(&start), installLayoutMeantOverlap(), true);

}  // namespace
