#pragma once

#include <string>
#include <vector>

#include "LobbyRoomBed.h"
#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "common/views/panel/getReward/CommonGetRewardPanel.h"
#include "core/manager/PanelManager.h"
#include "core/view/BasePanel.h"
#include "core/view/ViewRegistry.h"

// The lobby bed with the player services' screens recorded as plain panels under their module
// paths, and the bag filled as the server would fill it.
class PlayerServicesBed : public LobbyRoomBed {
protected:
    PlayerServicesBed() {
        for (const char* path :
             {"lobby.views.panel.userInfo.UserInfoPanel", "lobby.views.panel.userInfo.ModifySexPanel",
              "lobby.views.panel.userInfo.ModifyHeadPanel", "lobby.views.panel.userInfo.ModifyNickPanel",
              "lobby.views.panel.userInfo.BindPhonePanel", "lobby.views.panel.userInfo.BindCNIDPanel",
              "lobby.views.panel.userInfo.BindWechatPanel", "lobby.views.panel.userInfo.RegisterPanel",
              "lobby.views.panel.task.TaskPanel", "lobby.views.panel.task.TaskFinishPanel",
              "lobby.views.panel.mail.MailPanel", "lobby.views.panel.mail.MailDetailPanel"})
            recordPanel(path);
    }

    void recordPanel(const std::string& path) {
        PanelManager::createPanelClass(path, [this, path](const Json& args) {
            opened.push_back({path, args});
            return std::make_unique<BasePanel>(ViewRegistry::className(path));
        });
    }
    // The arguments of every opening of that path, in order.
    std::vector<Json> openings(const std::string& path) const {
        std::vector<Json> out;
        for (const Opened& o : opened) {
            if (o.path == path) out.push_back(o.args);
        }
        return out;
    }
    std::vector<Json> bodies(const std::string& path) {
        std::vector<Json> out;
        for (const Sent& s : sent(path)) out.push_back(s.body);
        return out;
    }
    // The rewards the open reward panel shows, once the item configurations it waits for
    // have come (none known: an empty answer); null when none is open.
    Json rewardsShown() {
        if (!sent("item.synItemConf").empty())
            reply("item.synItemConf", {{"statusCode", 0}, {"itemConfList", Json::array()}});
        settle();
        auto* panel = dynamic_cast<CommonGetRewardPanel*>(PanelManager::getInstance().getPanel("CommonGetRewardPanel"));
        return panel && !panel->isClosing() ? panel->getRewardList() : Json();
    }
    static void holdItems(const Json& amounts) {
        ItemController::getInstance().updateItemList({{"itemList", amounts}});
    }
};
