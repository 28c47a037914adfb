/*
 * Swaps in the Android identifier set before registerOutsideSdks reads it.
 */
#include "platform/PlatformMWAndroid.h"

#include "platform/PlatformManager.h"

void PlatformMWAndroid::init(PlatformManager& manager, const Json&) {
    manager.sdkIds().setChannelIds(kMakerAndroidSdkIds);
}
