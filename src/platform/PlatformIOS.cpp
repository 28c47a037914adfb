/*
 * Puts the maker's iOS identifiers in place before the manager registers the SDKs.
 */
#include "platform/PlatformIOS.h"

#include "platform/PlatformManager.h"

void PlatformIOS::init(PlatformManager& manager, const Json&) {
    manager.sdkIds().setChannelIds(kMakerIosSdkIds);
}
