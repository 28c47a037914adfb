/*
 * Creates the platform services on the director it is given, so each director holds its own set.
 * PlatformManager is only constructed here, with the shipped edition and default record; its
 * adapter is loaded later by its init, which asks NativeBridge about the device and therefore
 * needs that service too.
 */
#include "platform/PlatformServices.h"

#include "engine/core/Director.h"
#include "platform/PlatformManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/NativeRequestSlots.h"
#include "sdk/amap/AMapLocators.h"
#include "sdk/bugly/BuglyUtils.h"
#include "sdk/desktop/DesktopUpdateShell.h"
#include "sdk/gme/GMEUtils.h"
#include "sdk/quillo/QuilloUtils.h"
#include "sdk/rn/RNAppManager.h"
#include "sdk/utils/banned_words.h"
#include "sdk/vudara/VudaraService.h"

void createPlatformServices(eng::Director& director) {
    director.createService<NativeBridge>();
    director.createService<NativeRequestSlots>();
    director.createService<PlatformManager>();
    director.createService<VudaraService>();
    director.createService<DesktopUpdateShell>();
    director.createService<AMapLocators>();
    director.createService<RNAppManager>();
    director.createService<banned_words>();
    GMEUtils::createBinding(director);
    QuilloUtils::createState(director);
    BuglyUtils::createGuard(director);
}
