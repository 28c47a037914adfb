// Linked into the test programs of the core layer: their headless directors get the services of
// the core, made by the modules' own creation functions in the order the program's starts make
// them.
#include "core/CoreServices.h"
#include "support/engine/HeadlessDirector.h"
#include "support/starts/MeantOverlap.h"

namespace {

const bool installed =
    (eng::test::HeadlessDirector::installSystemStart(&createCoreServices), installLayoutMeantOverlap(), true);

}  // namespace
