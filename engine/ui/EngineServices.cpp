#include "engine/ui/EngineServices.h"

#include "engine/core/CustomEventDispatcher.h"
#include "engine/core/Director.h"
#include "engine/draw/DrawServices.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/Clipboard.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/skeleton/ArmatureDataStore.h"

namespace eng {

// Each after those it reaches: the store and the drawing caches resolve through the files, the
// skeleton store keeps textures of the drawing caches.
void createEngineServices(Director& director) {
    director.createService<FileUtils>();
    director.createService<KeyValueStore>();
    director.createService<CustomEventDispatcher>();
    director.createService<Clipboard>();
    director.createService<UrlOpener>();
    director.createService<HttpClient>();
    director.createService<AudioDevice>();
    director.createService<DrawServices>();
    director.createService<ArmatureDataStore>();
}

}  // namespace eng
