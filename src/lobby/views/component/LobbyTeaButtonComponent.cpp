/*
 * Drives the club button from the state of ClubManager. onLoad() stores references to the button's
 * parts, wires both taps and listens for the two club events; each event runs init(), which
 * redraws the label and the switch button from the current data. Both taps pass clubListReady()
 * first, so neither goes on before the club list is there. onDestroy() drops the listeners by the
 * tag they were registered under.
 */
#include "lobby/views/component/LobbyTeaButtonComponent.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "lobby/views/scene/LobbySceneBase.h"

void LobbyTeaButtonComponent::run(LobbySceneBase& lobby) {
    lobby.components.push_back(std::make_unique<LobbyTeaButtonComponent>(lobby));
}

LobbyTeaButtonComponent::LobbyTeaButtonComponent(LobbySceneBase& lobby) : LobbyComponent(lobby) {}

// Registration and removal must use the same tag, or the listeners would outlive the component.
std::string LobbyTeaButtonComponent::tag() const {
    return "LobbyTeaButtonComponent";
}

// Besides answering, this shows the loading alert when the list is not there yet, so callers just
// stop on false.
bool LobbyTeaButtonComponent::clubListReady() const {
    if (ClubManager::getInstance().isInitClubList()) return true;
    DisplayUtils::openAlert(LOADING_TEXT);
    return false;
}

void LobbyTeaButtonComponent::onLoad() {
    eng::Node* tea = lobby.node("center/btn_tea");
    if (!tea) return;
    btnTea = tea->getRef();
    if (eng::Node* name = tea->getChildByName("clubName")) {
        clubName = name->getRef();
        // The layout's position is kept before init() first moves the label; every later placement
        // starts from it.
        origin = name->getPosition();
    }
    if (eng::Node* change = tea->getChildByName("btn_changeClub")) btnChangeClub = change->getRef();
    NodeEx::addNodeClick(*tea, [this] {
        if (clubListReady()) EventUtils::dispatchEvent(CLUB_EVENT_REQUEST_ENTER_CLUB);
    });
    if (eng::Node* change = btnChangeClub.get()) {
        NodeEx::addNodeClick(*change, [this] {
            if (clubListReady()) openClubList();
        });
    }
    EventUtils::registeEventListener(tag(), CLUB_EVENT_GET_CLUB_LIST, [this](Json&) { init(); });
    EventUtils::registeEventListener(tag(), CLUB_EVENT_GET_CLUB_INFO, [this](Json&) { init(); });
    // Draws the present state at once, as the list may have arrived before the listeners were
    // registered.
    init();
}

void LobbyTeaButtonComponent::openClubList() {
    // The list shows the clubs as the server has them now, with the proxy standing that decides
    // whether creating is offered.
    ClubManagerClubController::getInstance().initEnter([] {
        // Read inside the callback, so the panel gets the data as it stands after initEnter() has
        // answered. The callback captures nothing and so does not depend on this component still
        // existing.
        ClubManager& clubs = ClubManager::getInstance();
        Json list = Json::array();
        for (const auto& club : clubs.getClubs()) list.push_back(club->root());
        const auto defaultId = clubs.getDefaultClubId();
        // Without a default club the panel receives a null defaultClubId, not a missing key.
        clubCreatePanel(CLUB_LIST_PANEL, Json{{"clubs", std::move(list)},
                                              {"isCanCreateClub", clubs.isCanCreateClub()},
                                              {"defaultClubId", defaultId ? Json(*defaultId) : Json()}});
    });
}

void LobbyTeaButtonComponent::onDestroy() {
    EventUtils::removeAllListeners(tag());
}

void LobbyTeaButtonComponent::init() {
    auto* name = dynamic_cast<eng::Label*>(clubName.get());
    eng::Node* change = btnChangeClub.get();
    ClubManager& clubs = ClubManager::getInstance();
    // A list that has not arrived is kept apart from an empty one: the first shows the loading
    // text, the second the no-club text.
    if (!clubs.isInitClubList()) {
        if (change) change->setVisible(false);
        if (name) {
            name->setPosition(origin);
            name->setString(LOADING_TEXT);
        }
        return;
    }
    if (clubs.getAllClubCount() > 0) {
        if (change) change->setVisible(true);
        if (auto club = clubs.getDefaultClub(); club && name) {
            // Computed from the stored origin, not the current position, so repeated events do not
            // push the label further left: x 200 gives 160 each time.
            name->setPosition({origin.x - NAME_SHIFT, origin.y});
            // A name that is not a text is shown in its Json form, since get<std::string>() would
            // throw on it.
            const Json title = club->get("clubName", "");
            name->setString(title.is_string() ? title.get<std::string>() : title.dump());
        }
        return;
    }
    if (change) change->setVisible(false);
    if (name) {
        name->setPosition(origin);
        name->setString(ClubLocalize::format(NO_CLUB_TEXT));
    }
}
