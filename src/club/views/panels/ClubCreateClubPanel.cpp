/*
 * Asks for a new club's name and passes it to the create-club controller. Each edit goes through
 * checkWord, which looks for a banned word and sets the warning and the button's look. confirm
 * refuses an empty name, runs the same check and then calls sendCreate. It does not close the
 * panel, so a message can still arrive through clubCommand and be shown by showOther. The two
 * warnings, bg.mingGanCi and bg.other, exclude each other: showing one hides the other.
 */
#include "club/views/panels/ClubCreateClubPanel.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/controller/ClubCreateClubController.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "record/Record.h"
#include "sdk/utils/banned_words.h"

namespace {

constexpr const char* kTag = "ClubCreateClubPanel";
constexpr eng::Color4B kGreenOutline{38, 120, 30, 255};
constexpr eng::Color4B kGreyOutline{110, 110, 110, 255};
constexpr int kOutline = 2;

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubCreateClubPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

// A missing or null operationMode falls back to COST; another value is passed on as given.
ClubCreateClubPanel::ClubCreateClubPanel(const Json& params)
    : BasePanel("ClubCreateClubPanel", options()),
      operationMode_(Record::field(params, "operationMode").is_null() ? Json(clubConsts::OPERATION_MODE::COST)
                                                                      : Record::field(params, "operationMode")),
      monthCards_(Record::list(params, "monthCards")) {}

void ClubCreateClubPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& params) { return std::make_unique<ClubCreateClubPanel>(params); });
}

eng::Node* ClubCreateClubPanel::part(const char* route) const {
    return clubGetChildByRoute(layout(), route);
}

void ClubCreateClubPanel::onLoad() {
    if (!layout()) return;
    ClubLocalize::formatLabels(*layout());
    if (eng::Node* w = part("bg.mingGanCi")) w->setVisible(false);
    if (eng::Node* w = part("bg.other")) w->setVisible(false);
    setGreen(true);
    if (auto* box = dynamic_cast<eng::EditBox*>(part("bg.editBox"))) {
        box->setMaxLength(NAME_LENGTH);
        box->addEventListener([this](eng::EditBox& edit, eng::EditBox::EventType type) {
            if (type == eng::EditBox::EventType::CHANGED) onNameChanged(edit.getText());
        });
    }
    if (eng::Node* ok = part("bg.btnCreate")) NodeEx::addNodeClick(*ok, [this] { confirm(); });
    if (eng::Node* close = part("bg.btnCancel")) NodeEx::addNodeClick(*close, [this] { destroy(); });
}

void ClubCreateClubPanel::clubCommand(const std::string& method, const Json& args) {
    if (method == "showOther") {
        showOther(Record::asText(args));
    } else {
        printLog(kTag, "unknown command %s", method.c_str());
    }
}

// True means a word was found and the caller has to stop. A hit shows the word and turns the
// button grey; a text without one hides both warnings, empties the word label and turns the button
// green.
bool ClubCreateClubPanel::checkWord(const std::string& text) {
    const auto word = banned_words::getInstance().check(text);
    if (eng::Node* warning = part("bg.mingGanCi")) warning->setVisible(word.has_value());
    if (eng::Node* other = part("bg.other")) other->setVisible(false);
    if (auto* label = dynamic_cast<eng::Label*>(part("bg.mingGanCi.word"))) label->setString(word.value_or(""));
    setGreen(!word);
    return word.has_value();
}

void ClubCreateClubPanel::onNameChanged(const std::string& text) {
    // The result is not needed while typing. The call also hides the general warning, so a message
    // from showOther lasts until the next edit.
    checkWord(text);
}

// The button's look is left alone and still reflects the last word check.
void ClubCreateClubPanel::showOther(const std::string& text) {
    if (eng::Node* warning = part("bg.mingGanCi")) warning->setVisible(false);
    if (eng::Node* other = part("bg.other")) other->setVisible(true);
    if (auto* label = dynamic_cast<eng::Label*>(part("bg.other.warning1"))) label->setString(text);
}

void ClubCreateClubPanel::confirm() {
    auto* box = dynamic_cast<eng::EditBox*>(part("bg.editBox"));
    // A missing edit box counts as an empty name and ends in the same message.
    const std::string name = box ? box->getText() : std::string();
    if (name.empty()) {
        showOther(ClubLocalize::format("请输入${clubAlias}名字"));
        return;
    }
    // The grey button still reacts, so this check is what keeps a flagged name from being sent.
    if (checkWord(name)) return;
    ClubCreateClubController::getInstance().sendCreate(Json{{"clubName", name}, {"operationMode", operationMode_}},
                                                       monthCards_);
}

void ClubCreateClubPanel::setGreen(bool green) {
    // Recorded before the widgets are looked up, so isGreen answers even when the layout lacks
    // them.
    green_ = green;
    // The grey look warns only: the button still confirms.
    if (auto* button = dynamic_cast<eng::Button*>(part("bg.btnCreate")))
        button->loadTextureNormal(*eng::Director::getInstance(), green ? GREEN_BUTTON : GREY_BUTTON);
    if (auto* label = dynamic_cast<eng::Label*>(part("bg.btnCreate.label")))
        label->enableOutline(green ? kGreenOutline : kGreyOutline, kOutline);
}
