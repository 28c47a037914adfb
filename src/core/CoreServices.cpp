/*
 * Sets up one director's core services in a single call. Modules with their own create function
 * get the director passed in; the others are made directly with createService. Nothing is returned
 * or kept here, and an exception from one step skips those after it.
 */
#include "core/CoreServices.h"

#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/event/NativeEventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/gui/CreatorLoader.h"
#include "core/manager/AudioManager.h"
#include "core/manager/CameraManager.h"
#include "core/manager/PanelManager.h"
#include "core/manager/PopManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/MessageCenter.h"
#include "core/message/grpc/GrpcServiceManager.h"
#include "core/message/grpc/ProtobufCodec.h"
#include "core/net/NetHttp.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"

void createCoreServices(eng::Director& director) {
    // Moving a line changes when its service is destroyed as well as when it is made, so a new one
    // belongs below whatever its constructor or destructor uses.
    EventUtils::createRegistry(director);
    NativeEventUtils::createRegistry(director);
    director.createService<EventCallbacks>();
    ViewRegistry::createTable(director);
    TimeUtils::createClock(director);
    ScreenMetrics::createDisplay(director);
    NodeEx::createStates(director);
    CreatorLoader::createCache(director);
    CameraManager::createFlags(director);
    director.createService<PanelManager>();
    director.createService<ResManager>();
    director.createService<SceneManager>();
    director.createService<GrpcServiceManager>();
    director.createService<ProtobufCodec>();
    director.createService<MessageCenter>();
    director.createService<NetHttp>();
    director.createService<ScheduleUtils>();
    PopManager::createQueue(director);
    // Services made above cannot fetch the sound engine in their constructors.
    director.createService<eng::AudioEngine>();
    AudioManager::createState(director);
}
