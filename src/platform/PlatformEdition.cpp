/*
 * Describes the edition as one JSON object plus a hook that PlatformManager runs after the
 * adapter's init. The manager lays the record's own keys over the defaults through
 * PlatformRecord::apply and reads others, such as payType and viewConfig, from the raw object when
 * asked.
 */
#include "platform/PlatformEdition.h"

#include "config/Host.h"
#include "config/PlatformSettings.h"
#include "config/ServerBase.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"

PlatformEdition PlatformEdition::shipped() {
    PlatformEdition edition;
    // A key left out keeps its default: gameList is absent here, so the record keeps its three
    // default games. On a desktop build the manager replaces this channel id with 100.
    edition.fields = Json{{"id", PLT_OSKRA},
                          {"webUrl", ServerBase::current(kEditionSettings.webUrl)},
                          {"configUrl", ServerBase::current(kEditionSettings.configUrl)},
                          {"env", Host::HOST_ENV_PRODUCTION},
                          {"clientId", PLT_CLIENT_HP_SIN_LOBBY},
                          {"gameId", 102},
                          {"platformId", 10001},
                          {"mainGameId", PLT_CLIENT_GAME_ID_PHZ},
                          {"versionName", kEditionSettings.versionName},
                          {"bundleId", kEditionSettings.bundleId},
                          {"payType", PLT_PAY_OSKRA},
                          {"viewConfig", shippedViewConfig()}};
    // WeChat is off in this edition.
    edition.init = [](PlatformManager& manager) { manager.sdkIds().PLT_WX_APPID = ""; };
    return edition;
}

Json PlatformEdition::shippedViewConfig() {
    return Json{{"startScene", "lobby.views.scene.UpdateScene"},
                {"startRunRoot", "lobby.run"},
                {"depends", Json::array({"common.run"})},
                {"isOpen3D", false}};
}
