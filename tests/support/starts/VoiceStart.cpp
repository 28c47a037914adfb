// Linked into the test programs of the voice layer: their headless directors get the services
// of the core, the platform layer, the common area, the voice module and the chat app, made by
// the modules' own creation functions in the order the program's starts make them.
#include "common/run.h"
#include "core/CoreServices.h"
#include "im/run.h"
#include "platform/PlatformServices.h"
#include "support/engine/HeadlessDirector.h"
#include "support/starts/MeantOverlap.h"
#include "voice/run.h"

namespace {

void start(eng::Director& director) {
    createCoreServices(director);
    createPlatformServices(director);
    common::createServices(director);
    voice::createServices(director);
    im::createServices(director);
}

const bool installed = (eng::test::HeadlessDirector::installSystemStart(&start), installLayoutMeantOverlap(), true);

}  // namespace
