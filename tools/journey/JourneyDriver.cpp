#include "JourneyDriver.h"

#include <cstdio>
#include <system_error>

#include "club/views/panels/ClubJoinClubPanel.h"
#include "club/views/panels/setRules/ClubSetRulesPanel.h"
#include "club/views/rule/ClubRuleItemList.h"
#include "club/views/rule/ClubRuleItemRadioGroup.h"
#include "club/views/rule/UIRadioButton.h"
#include "club/views/rule/UIRadioButtonGroup.h"
#include "common/controller/AnnouncementController.h"
#include "common/controller/ItemController.h"
#include "common/views/panel/announcement/AnnouncementPanel.h"
#include "core/gui/NodeExtras.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "engine/draw/NodeCapture.h"
#include "engine/ui/ListView.h"
#include "journey/LoginPopUps.h"
#include "journey/check/OverlapCheck.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/model/RoomData.h"
#include "lobby/views/common/LobbyPanels.h"
#include "lobby/views/panel/mall/MallCurrencyCmp.h"
#include "lobby/views/panel/room/RoomPanel.h"
#include "lobby/views/panel/room/RoomPlayerNode.h"
#include "phz/views/hand/HandCardsLayout.h"
#include "phz/views/panel/func/siren/PHZSirenResult.h"
#include "phz/views/scene/PHZGameScene.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformEdition.h"
#include "platform/PlatformManager.h"

namespace journey {

namespace {

constexpr float kFrame = eng::Director::kFrameInterval;
// The template of one round that the set-rules panel lists second under its first game.
constexpr std::size_t kOneRoundTemplate = 1;
// More than a first login brings: register, three bindings, the client information, the
// activities' pop-ups and panel.
constexpr int kLoginPopUpRounds = 16;
constexpr int kTwoSeats = 2;
constexpr int kThreeSeats = 3;
// The keypad's "0" stands eleventh, after "1".."9" and the clear key.
constexpr std::size_t kZeroKey = 11;
// Virtual seconds between two keys, so each press lands on a redrawn keypad.
constexpr double kKeyPause = 0.1;
// Virtual seconds one client of a room for two waits for the other, which runs in another
// process at its own pace: at least half a minute of real time at the pacer's top speed.
constexpr double kOtherPlayerWait = 600;

// The scene of that class once its entry is over.
BaseScene* shownScene(const std::string& cls) {
    SceneManager& scenes = SceneManager::getInstance();
    BaseScene* scene = scenes.getRunScene();
    return !scenes.isPreparing() && scene && scene->getClsName() == cls ? scene : nullptr;
}

eng::Node* sceneNode(const std::string& cls, const std::string& path) {
    BaseScene* scene = shownScene(cls);
    return scene && scene->layout() ? scene->layout()->getChildByPath(path) : nullptr;
}

// The open panel of that class once it has grown in and takes touches.
template <class Panel>
Panel* activePanel(const std::string& cls) {
    auto* panel = dynamic_cast<Panel*>(LobbyPanels::find(cls));
    return panel && panel->isActive() && panel->layout() ? panel : nullptr;
}

eng::Node* panelNode(BasePanel* panel, const std::string& path) {
    return panel && panel->layout() ? panel->layout()->getChildByPath(path) : nullptr;
}

eng::Node* boardCloseButton() {
    AnnouncementPanel* board = AnnouncementController::getInstance().getCurrentPanel();
    return board ? board->getCloseButton() : nullptr;
}

// The plus button of the mall's V币 cell, which leads to the V币 packs.
eng::Node* vbPlusButton() {
    eng::Node* row = panelNode(activePanel<BasePanel>("MallPanel"), "top/frame/currency/row");
    if (!row) return nullptr;
    for (const auto& child : row->getChildren()) {
        auto* cell = dynamic_cast<MallCurrencyCmp*>(child.get());
        if (cell && cell->getItemId() == ItemController::VB_ID && cell->layout())
            return cell->layout()->getChildByName("btn");
    }
    return nullptr;
}

// The first pack of the V币 panel.
eng::Node* firstPack() {
    eng::Node* list = panelNode(activePanel<BasePanel>("MallVBPanel"), "list");
    auto* view = dynamic_cast<eng::ListView*>(list);
    if (!view || view->getItems().empty()) return nullptr;
    auto* cell = dynamic_cast<BaseView*>(view->getItems().front());
    return cell && cell->layout() ? cell->layout()->getChildByName("back") : nullptr;
}

eng::Node* oneRoundTemplateTab() {
    eng::Node* tabs = panelNode(activePanel<ClubSetRulesPanel>("ClubSetRulesPanel"), "subTabs");
    return tabs && tabs->getChildrenCount() > kOneRoundTemplate ? tabs->getChildren()[kOneRoundTemplate].get()
                                                                : nullptr;
}

// The number of the room the waiting room shows, once it shows one.
std::string waitingRoomNumber() {
    RoomData* data = LobbyRoomController::getInstance().getCurRoom();
    return activePanel<RoomPanel>("RoomPanel") && data ? data->getRoomCode() : std::string();
}

ClubJoinClubPanel* joinKeypad() {
    auto* keypad = dynamic_cast<ClubJoinClubPanel*>(LobbyPanels::find("ClubJoinClubPanel"));
    return keypad && keypad->isActive() && keypad->layout() ? keypad : nullptr;
}

// The keypad's key of a digit: "1".."9" stand first, "0" between the clear and delete keys.
eng::Node* keypadKey(char digit) {
    eng::Node* keys = panelNode(joinKeypad(), "numbers");
    const std::size_t position = digit == '0' ? kZeroKey : static_cast<std::size_t>(digit - '0');
    return keys && position >= 1 && position <= keys->getChildrenCount() ? keys->getChildren()[position - 1].get()
                                                                         : nullptr;
}

ClubRuleItemRadioGroup* seatsItem() {
    auto* panel = activePanel<ClubSetRulesPanel>("ClubSetRulesPanel");
    return panel && panel->ruleList()
               ? dynamic_cast<ClubRuleItemRadioGroup*>(panel->ruleList()->findByField("maxPlayers"))
               : nullptr;
}

// The button of the template's choice of that many seats.
eng::Node* seatsChoice(int seats) {
    ClubRuleItemRadioGroup* item = seatsItem();
    if (!item) return nullptr;
    for (UIRadioButton* button : item->group().buttons())
        if (button->item().is_object() && button->item().value("value", Json()) == seats) return button;
    return nullptr;
}

// The seats the set-rules panel would ask for, 0 before it shows them.
int chosenSeats() {
    auto* panel = activePanel<ClubSetRulesPanel>("ClubSetRulesPanel");
    if (!panel || !panel->ruleList()) return 0;
    const Json config = panel->ruleList()->getUserRuleConfigToServer();
    const auto it = config.find("maxPlayers");
    return it != config.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

void JourneyDriver::chooseEdition() {
    PlatformEdition edition = PlatformEdition::shipped();
    edition.fields["clientId"] = PLT_CLIENT_HP_PLT_LOBBY;
    PlatformManager::getInstance().setEdition(std::move(edition));
}

JourneyDriver::JourneyDriver(eng::Director& director, std::filesystem::path pictures, Road road)
    : director_(director),
      folder_(std::move(pictures)),
      road_(std::move(road)),
      roomFile_(road_.roomFile),
      screen_(director),
      pacer_(director),
      player_(director) {
    // A layout marks the overlaps it means (a badge on a button); the loader keeps the mark.
    OverlapCheck::installMeantOverlap([](const eng::Node& node) {
        const NodeExtras* extras = NodeExtras::find(node);
        return extras && extras->overlapMeant;
    });
    player_.onDecision([this](const std::string&) {
        if (decisionShot_) return;
        decisionShot_ = true;
        shoot("decision");
    });
}

// The road, step by step: what is waited for and the touches that lead on from it.
std::vector<JourneyDriver::Step> JourneyDriver::steps() {
    std::vector<Step> out;
    auto add = [&out](std::vector<Step> more) {
        for (Step& step : more) out.push_back(std::move(step));
    };
    add(lobbySteps());
    if (road_.seat == Seat::Alone) add(mallSteps());
    add(road_.seat == Seat::Guest ? joinSteps() : createSteps());
    add(tableSteps());
    return out;
}

// From the start to the private-room lobby; alone, by the mall and back.
std::vector<JourneyDriver::Step> JourneyDriver::lobbySteps() {
    const bool alone = road_.seat == Seat::Alone;
    return {
        {"the gold lobby under its announcement board", 60,
         [] { return shownScene("GoldLobbyScene") && boardCloseButton(); },
         [this] {
             settle(1);
             shoot("board");
             tap(boardCloseButton(), "the board's close button");
         }},
        {"the gold lobby", 10, [] { return shownScene("GoldLobbyScene") && !boardCloseButton(); },
         [this, alone] {
             answerLoginPopUps();
             settle(1);
             shoot("lobby");
             if (alone) {
                 tap(sceneNode("GoldLobbyScene", "bottom/btn_shop"), "the shop button");
             } else {
                 tap(sceneNode("GoldLobbyScene", "rightNode/btn_siren"), "the private-room lobby's button");
             }
         }},
    };
}

std::vector<JourneyDriver::Step> JourneyDriver::mallSteps() {
    return {
        {"the mall", 20, [] { return vbPlusButton() != nullptr; },
         [this] {
             settle(1);
             shoot("mall");
             tap(vbPlusButton(), "the V币 cell's plus button");
         }},
        {"the V币 packs", 20, [] { return firstPack() != nullptr; },
         [this] {
             settle(1);
             shoot("vb_packs");
             tap(firstPack(), "the first pack");
         }},
        {"the pay-method dialog", 20, [] { return activePanel<BasePanel>("MallBuyAlert") != nullptr; },
         [this] {
             settle(1);
             shoot("buy_alert");
             tap(panelNode(activePanel<BasePanel>("MallBuyAlert"), "close"), "the pay-method dialog's close button");
         }},
        {"the V币 packs again", 20, [] { return !LobbyPanels::find("MallBuyAlert") && firstPack(); },
         [this] { tap(panelNode(activePanel<BasePanel>("MallVBPanel"), "top/close"), "the V币 packs' back button"); }},
        {"the mall again", 20, [] { return !LobbyPanels::find("MallVBPanel") && vbPlusButton(); },
         [this] { tap(panelNode(activePanel<BasePanel>("MallPanel"), "top/close"), "the mall's back button"); }},
        {"the gold lobby again", 20, [] { return shownScene("GoldLobbyScene") && !LobbyPanels::find("MallPanel"); },
         [this] {
             settle(0.5);
             tap(sceneNode("GoldLobbyScene", "rightNode/btn_siren"), "the private-room lobby's button");
         }},
    };
}

// A one-round room made on the set-rules panel; the host's has two seats, and its number goes
// to the guest.
std::vector<JourneyDriver::Step> JourneyDriver::createSteps() {
    std::vector<Step> out = {
        {"the private-room lobby", 20, [] { return shownScene("LobbyScene") != nullptr; },
         [this] {
             settle(1);
             shoot("private_lobby");
             tap(sceneNode("LobbyScene", "center/btn_createRoom"), "the create button");
         }},
        {"the set-rules panel", 20, [] { return oneRoundTemplateTab() != nullptr; },
         [this] { tap(oneRoundTemplateTab(), "the one-round template's tab"); }},
        {"the one-round template's rules", 10,
         [] {
             auto* panel = activePanel<ClubSetRulesPanel>("ClubSetRulesPanel");
             return panel && panel->ruleList() && panel->selectedSubTab() == kOneRoundTemplate + 1;
         },
         [this] {
             settle(0.5);
             if (road_.seat == Seat::Host) tap(seatsChoice(kTwoSeats), "the choice of two seats");
         }},
        {road_.seat == Seat::Host ? "the rules of a room for two" : "the rules of a room for three", 10,
         [this] { return chosenSeats() == (road_.seat == Seat::Host ? kTwoSeats : kThreeSeats); },
         [this] {
             settle(0.5);
             shoot("set_rules");
             tap(panelNode(activePanel<ClubSetRulesPanel>("ClubSetRulesPanel"), "btnConfirm"), "the confirm button");
         }},
    };
    if (road_.seat == Seat::Host) {
        out.push_back({"the waiting room of the room made", 60, [] { return !waitingRoomNumber().empty(); },
                       [this] {
                           if (!roomFile_.publish(waitingRoomNumber()))
                               failure_ = "cannot write the room's number to " + roomFile_.path().string();
                       }});
    }
    return out;
}

// The room the host made, joined by its number on the keypad of the private-room lobby.
std::vector<JourneyDriver::Step> JourneyDriver::joinSteps() {
    return {
        {"the private-room lobby", 20, [] { return shownScene("LobbyScene") != nullptr; },
         [this] {
             settle(1);
             shoot("private_lobby");
         }},
        {"the room's number from the host", kOtherPlayerWait, [this] { return roomFile_.read().has_value(); },
         [this] { tap(sceneNode("LobbyScene", "center/btn_joinRoom"), "the join button"); }},
        {"the join keypad", 20, [] { return joinKeypad() != nullptr; },
         [this] {
             const std::string number = roomFile_.read().value_or("");
             for (const char digit : number) {
                 tap(keypadKey(digit), std::string("the keypad's key ") + digit);
                 if (!failure_.empty()) return;
                 settle(kKeyPause);
             }
         }},
    };
}

// The waiting room filled, ready, the round played to its result and the room's end.
std::vector<JourneyDriver::Step> JourneyDriver::tableSteps() {
    return {
        {"the waiting room with every seat taken", otherPlayerBudget(60), [this] { return roomSeatsFull(); },
         [this] {
             settle(1);
             shoot("waiting_room");
             tap(panelNode(activePanel<RoomPanel>("RoomPanel"), "bottomRight/normal/btn_ready"), "the ready button");
         }},
        {"the deal at the table", otherPlayerBudget(60), [this] { return tableReady(); },
         [this] {
             shoot("deal");
             playing_ = true;
         }},
        {"the round's result", otherPlayerBudget(900),
         [] {
             PHZGameScene* table = TablePlayer::table();
             return table && table->getChildByName(PHZGameScene::SETTLEMENT);
         },
         [this] {
             settle(1.5);
             shoot("result");
         }},
        {"the room's final result", 30,
         [] { return panelNode(activePanel<BasePanel>(phz::PHZSirenResult::CLS_NAME), "RightTop/btnClose"); },
         [this] {
             playing_ = false;
             settle(1);
             shoot("final_result");
             tap(panelNode(activePanel<BasePanel>(phz::PHZSirenResult::CLS_NAME), "RightTop/btnClose"),
                 "the final result's close button");
         }},
        {"the lobby again", 30,
         [] { return shownScene("LobbyScene") != nullptr || shownScene("GoldLobbyScene") != nullptr; }, [] {}},
    };
}

// The other player of a room for two comes, readies and plays in its own time, on a clock of
// its own: a step that waits for it may take longer than one that waits for robots.
double JourneyDriver::otherPlayerBudget(double alone) const {
    return road_.seat == Seat::Alone ? alone : alone + kOtherPlayerWait;
}

bool JourneyDriver::run() {
    for (const Step& step : steps()) {
        if (!waitFor(step)) {
            failure_ = director_.isEnded() ? "the client ended while waiting for " + step.name
                                           : "stopped waiting for " + step.name + " after " +
                                                 std::to_string(static_cast<int>(step.budget)) + " s";
            return false;
        }
        std::printf("phz-journey: %s (%.1f s)\n", step.name.c_str(), clock_);
        std::fflush(stdout);
        step.then();
        if (!failure_.empty()) return false;
    }
    return true;
}

bool JourneyDriver::waitFor(const Step& step) {
    for (const double end = clock_ + step.budget; clock_ < end; frame()) {
        if (step.reached()) return true;
        if (director_.isEnded()) return false;
    }
    return step.reached();
}

void JourneyDriver::frame() {
    pacer_.beforeFrame(clock_ + kFrame);
    director_.update(kFrame);
    clock_ += kFrame;
    if (playing_) player_.act(clock_);
}

void JourneyDriver::answerLoginPopUps() {
    // Each answer lets the queue bring the next one; the register dialog is pictured once.
    for (int round = 0; round < kLoginPopUpRounds; ++round) {
        settle(1);
        std::string what;
        eng::Node* control = LoginPopUps::next(what);
        if (!control) {
            if (!LoginPopUps::pending()) return;
            continue;
        }
        if (what.rfind("RegisterPanel", 0) == 0) shoot("register");
        tap(control, what);
    }
}

void JourneyDriver::settle(double seconds) {
    for (const double end = clock_ + seconds; clock_ < end;) frame();
}

void JourneyDriver::shoot(const std::string& name) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    const std::filesystem::path file = folder_ / (name + ".png");
    if (!eng::NodeCapture::saveScreen(director_, file.string())) {
        failure_ = "cannot write the picture " + file.string();
        return;
    }
    shot_.push_back(file);
    if (const eng::Node* scene = director_.getRunningScene()) {
        for (const std::string& fault : OverlapCheck::run(*scene, director_.getDesignSize()))
            overlaps_.push_back(name + ": " + fault);
    }
}

void JourneyDriver::tap(eng::Node* node, const std::string& what) {
    if (!node) {
        failure_ = "found no " + what + " to touch";
        return;
    }
    screen_.tapNode(*node);
}

bool JourneyDriver::tableReady() const {
    PHZGameScene* table = TablePlayer::table();
    phz::HandCardsLayout* hand = table ? table->getHand() : nullptr;
    return hand && !hand->getCardSet().empty() && !table->getChildByName("SendCardAni");
}

bool JourneyDriver::roomSeatsFull() const {
    auto* room = activePanel<RoomPanel>("RoomPanel");
    eng::Node* holder = panelNode(room, "playerNode");
    auto* seats =
        holder && holder->getChildrenCount() ? dynamic_cast<RoomPlayerNode*>(holder->getChildren()[0].get()) : nullptr;
    RoomData* data = LobbyRoomController::getInstance().getCurRoom();
    if (!seats || !data || data->getMaxPlayerNum() <= 0) return false;
    for (int view = 1; view <= data->getMaxPlayerNum(); ++view) {
        if (!seats->playerItem(view)) return false;
    }
    return true;
}

}  // namespace journey
