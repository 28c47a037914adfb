#include "lobby/run.h"

#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "lobby/event/LobbyEventRegister.h"
#include "lobby/views/panel/attried/AttiredDeskDetailPanel.h"
#include "lobby/views/panel/bag/BagPanel.h"
#include "lobby/views/panel/bag/BagPlusPanel.h"
#include "lobby/views/panel/bag/ItemDetailPanel.h"
#include "lobby/views/panel/bag/ItemDropDownListPanel.h"
#include "lobby/views/panel/bag/ItemRechargePanel.h"
#include "lobby/views/panel/bag/ItemRecyclePanel.h"
#include "lobby/views/panel/bag/MergeFailPanel.h"
#include "lobby/views/panel/bag/MergeItemPanel.h"
#include "lobby/views/panel/bag/MergeListPanel.h"
#include "lobby/views/panel/bag/MergeSuccessPanel.h"
#include "lobby/views/panel/login/LoginPanel.h"
#include "lobby/views/panel/login/LoginPhonePanel.h"
#include "lobby/views/panel/update/UpdatePanel.h"
#include "lobby/views/scene/LobbyScene.h"
#include "lobby/views/scene/UpdateScene.h"

void lobby::run() {
    ResManager::getInstance().addResMap("lobby.TextureMap");
    SceneManager::createSceneClass(UpdateScene::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<UpdateScene>(); });
    SceneManager::createSceneClass(LobbyScene::MODULE_PATH, [](const Json&) { return std::make_unique<LobbyScene>(); });
    LoginPanel::registerClass();
    LoginPhonePanel::registerClass();
    UpdatePanel::registerClass();
    AttiredDeskDetailPanel::registerClass();
    BagPanel::registerClass();
    BagPlusPanel::registerClass();
    ItemDetailPanel::registerClass();
    ItemRechargePanel::registerClass();
    ItemDropDownListPanel::registerClass();
    ItemRecyclePanel::registerClass();
    MergeListPanel::registerClass();
    MergeItemPanel::registerClass();
    MergeSuccessPanel::registerClass();
    MergeFailPanel::registerClass();
    LobbyEventRegister::registerListeners();
}
