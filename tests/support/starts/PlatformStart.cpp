// Linked into the test programs of the platform layer: their headless directors get the
// services of the core, the platform layer and the chat app, made by the modules' own creation
// functions in the order the program's starts make them.
#include "core/CoreServices.h"
#include "im/run.h"
#include "platform/PlatformServices.h"
#include "support/engine/HeadlessDirector.h"
#include "support/starts/MeantOverlap.h"

namespace {

void start(eng::Director& director) {
    createCoreServices(director);
    createPlatformServices(director);
    im::createServices(director);
}

const bool installed = (eng::test::HeadlessDirector::installSystemStart(&start), installLayoutMeantOverlap(), true);

}  // namespace
