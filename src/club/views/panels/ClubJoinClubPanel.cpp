/*
 * Runs a number keypad that collects a fixed count of digits and hands them to a callback. A panel
 * factory receives only Json, which cannot carry a std::function, so open() leaves the arguments
 * in a slot and the factory takes them from there while createPanel runs. createSlot has to come
 * before both. After that, each key press edits text_ and redraws the display.
 */
#include "club/views/panels/ClubJoinClubPanel.h"

#include <optional>

#include "club/ClubLocalize.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/Service.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"

namespace {

// Positions 1 to 9 equal their digits, so only the three keys of the last row need names.
constexpr int kClear = 10;
constexpr int kZero = 11;
constexpr int kDelete = 12;

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubJoinClubPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// The arguments of the keypad being opened, taken by the factory.
struct PendingKeypad {
    // Empty means that no keypad is being opened, which the factory has to tell apart from
    // arguments with an empty callback.
    std::optional<std::tuple<ClubJoinClubPanel::Callback, int, std::string, std::string>> args;
};

PendingKeypad& pending() {
    return currentService<PendingKeypad>();
}

}  // namespace

void ClubJoinClubPanel::createSlot(eng::Director& director) {
    director.createService<PendingKeypad>();
}

// A digit count of zero or less falls back to 7. Title and name go through ClubLocalize here, so
// callers may pass texts with placeholders such as ${clubAlias}.
ClubJoinClubPanel::ClubJoinClubPanel(Callback callback, int digits, std::string title, std::string name)
    : BasePanel("ClubJoinClubPanel", options()),
      callback_(std::move(callback)),
      digits_(digits > 0 ? digits : 7),
      title_(ClubLocalize::format(title)),
      name_(ClubLocalize::format(name)) {}

void ClubJoinClubPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) -> std::unique_ptr<BasePanel> {
        // Taking the arguments empties the slot in the same step, so a later creation cannot reuse
        // an old callback. With an empty slot the keypad opens with the default texts and no
        // callback.
        auto args = std::exchange(pending().args, std::nullopt);
        if (!args) return std::make_unique<ClubJoinClubPanel>(Callback{});
        auto& [callback, digits, title, name] = *args;
        return std::make_unique<ClubJoinClubPanel>(std::move(callback), digits, std::move(title), std::move(name));
    });
}

void ClubJoinClubPanel::open(Callback callback, int digits, std::string title, std::string name) {
    pending().args = std::make_tuple(std::move(callback), digits, std::move(title), std::move(name));
    PanelManager::getInstance().createPanel(MODULE_PATH);
    // Clears what is left if the factory did not run during createPanel; otherwise the slot is
    // already empty.
    pending().args.reset();
}

std::string ClubJoinClubPanel::displayText(const std::string& digits) {
    std::string out;
    for (char c : digits) out += std::string("  ") + c;
    return out;
}

void ClubJoinClubPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (auto* title = dynamic_cast<eng::Label*>(root->getChildByName("title"))) title->setString(title_);
    if (auto* prompt = dynamic_cast<eng::Label*>(root->getChildByName("labelNOTitle"))) {
        prompt->setString(formatString(PROMPT, digits_, name_.c_str()));
    }
    if (eng::Node* close = root->getChildByName("btnCancel")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* keys = root->getChildByName("numbers")) {
        // A key is known only by its place among the children of "numbers", counted from 1, so the
        // order in the layout must match the positions pressKey expects.
        int position = 0;
        for (const auto& key : keys->getChildren()) {
            const int at = ++position;
            NodeEx::addNodeClick(*key, [this, at] { pressKey(at); });
        }
    }
    redraw();
}

void ClubJoinClubPanel::pressKey(int position) {
    if (position == kClear) {
        text_.clear();
    } else if (position == kDelete) {
        if (!text_.empty()) text_.pop_back();
    } else if (position >= 1 && position <= kZero) {
        // Once the text is full, further digits are ignored until a key removes some, so the
        // callback runs once per completed text. With six digits and "12345" typed, position 11
        // appends '0' and the callback gets "123450".
        if (static_cast<int>(text_.size()) < digits_) {
            text_ += position == kZero ? '0' : static_cast<char>('0' + position);
            if (static_cast<int>(text_.size()) == digits_ && callback_) callback_(text_);
        }
    }
    redraw();
}

void ClubJoinClubPanel::redraw() {
    eng::Node* label = layout() ? layout()->getChildByPath("NOBG/label") : nullptr;
    if (auto* shown = dynamic_cast<eng::Label*>(label)) shown->setString(displayText(text_));
}
