/*
 * Fills a box about one player, placed near that player's seat, with buttons that send
 * expressions. The box keeps only the player's guid and looks up the player, the game record and
 * the controller anew at each use, so each step has to cope with their absence. onLoad shows one
 * of two button groups, fills in the avatar and texts, places the box and starts the cooldowns.
 * refreshCd then enables or disables the four buttons of that group on a timer until none is
 * cooling. A tap on a ready button sends its expression and closes the box.
 */
#include "phz/views/panel/func/game/UserInfoBox.h"

#include <memory>

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"

namespace phz {

namespace {

namespace X = enums::EXPRESSION;
namespace G = enums::GAME_TYPE;

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = UserInfoBox::LAYOUT;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    o.singleton = false;
    o.clearMask = true;
    o.swallowClick = true;
    o.shadowClose = true;
    return o;
}

// Null while no phz namespace is found or it holds no controller; callers test for that.
PHZGameController* controller() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->gameplayCtl.get() : nullptr;
}

const PHZGameData* record() {
    const PHZGameController* c = controller();
    return c ? &c->getGameData() : nullptr;
}

// The result points into the record's own table, so it is fetched for each use and not kept.
const PHZEmojiData* emojiOf(int expression) {
    const PHZGameData* g = record();
    if (!g) return nullptr;
    const auto it = g->getEmojiCfgs().find(enums::EXPRESSION_TO_ID(expression));
    return it == g->getEmojiCfgs().end() ? nullptr : &it->second;
}

// Gives text whatever type the id has: a number 1024 becomes "1024", while a missing or null id,
// or a player that is no object, becomes an empty string.
std::string guidOf(const Json& player) {
    const Json guid = player.is_object() ? player.value("guid", Json()) : Json();
    if (guid.is_string()) return guid.get<std::string>();
    return guid.is_null() ? std::string() : guid.dump();
}

}  // namespace

// The order matters: refreshCd takes four entries in a row from firstSlot() and writes the
// cooldown of the i-th into the i-th place of the countdown line, so a group must stay together.
const std::array<UserInfoBox::Slot, 8> UserInfoBox::kSlots = {{{"other", "boomBg", X::ZHADAN},
                                                               {"other", "KissBg", X::QINWEN},
                                                               {"other", "floweredBg", X::XIANHUA},
                                                               {"other", "hammerBg", X::QIAODA},
                                                               {"self", "btnFunny", X::FUN},
                                                               {"self", "btnAngry", X::ANGRY},
                                                               {"self", "btnSad", X::SAD},
                                                               {"self", "btnWhat", X::HURRYUP}}};

UserInfoBox::UserInfoBox(const Json& player) : BasePanel("UserInfoBox", options()), guid_(guidOf(player)) {}

void UserInfoBox::registerClass() {
    // Repeated calls keep the class registered first.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<UserInfoBox>(args);
    });
}

const PHZPlayerData* UserInfoBox::player() const {
    const PHZGameData* g = record();
    return g ? g->getPlayerByGUid(guid_) : nullptr;
}

eng::Node* UserInfoBox::node(const char* path) const {
    return layout() ? layout()->getChildByPath(std::string("Bg/") + path) : nullptr;
}

eng::Button* UserInfoBox::button(const char* name) const {
    // Searches the table because the path needs the group as well: "btnSad" is found at
    // Bg/self/btnSad. Names outside the table give null.
    for (const Slot& s : kSlots) {
        if (std::string(s.node) == name)
            return dynamic_cast<eng::Button*>(node((std::string(s.group) + "/" + name).c_str()));
    }
    return nullptr;
}

void UserInfoBox::onLoad() {
    // Hidden first so that only the group chosen below becomes visible; the countdown appears only
    // when refreshCd finds something cooling.
    for (const char* hidden : {"other", "self", "countDown"}) {
        if (eng::Node* n = node(hidden)) n->setVisible(false);
    }
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        if (eng::Button* b = button(kSlots[i].node)) b->addClickEventListener([this, i](eng::Widget&) { onTap(i); });
    }
    const PHZPlayerData* p = player();
    // A player who cannot be found is treated as another player, not as the own one.
    isSelfCd_ = p && p->getIsSelf();
    if (eng::Node* group = node(isSelfCd_ ? "self" : "other")) group->setVisible(true);
    showAvatar(p);
    if (auto* nick = dynamic_cast<eng::Label*>(node("NickName"))) nick->setString(p ? p->getNickName() : "");
    if (auto* where = dynamic_cast<eng::Label*>(node("LocaltionLab"))) {
        const std::string text = p ? p->getLocationFormat() : std::string();
        where->setString(text.empty() ? "未授权定位" : text);
    }
    const PHZGameData* g = record();
    // Without a record the mode counts as BATTLE, which does not suppress the owner's tag by
    // itself; RATE and TIME_MATCH do.
    const int mode = g ? g->getGameType() : G::BATTLE;
    if (eng::Node* tag = node("creatorTag"))
        tag->setVisible(p && p->getIsOwner() && mode != G::RATE && mode != G::TIME_MATCH);
    // A missing player or view id falls back to seat 1, the bottom left corner.
    placeBox(p && p->getViewId() ? *p->getViewId() : 1);
    startCd();
}

void UserInfoBox::showAvatar(const PHZPlayerData* p) {
    if (eng::Node* back = node("head/headBack")) back->removeAllChildren();
    eng::Node* holder = node("head/head");
    if (!holder) return;
    holder->removeAllChildren();
    const eng::Size hs = holder->getContentSize();
    const std::string url = p ? p->getAvater() : std::string();
    ResManager::SpriteOptions o;
    o.size = eng::Size{kAvatarSize, kAvatarSize};
    // A picture that cannot be loaded is left out, but the frame below is still added.
    if (std::unique_ptr<eng::Sprite> picture =
            ResManager::getInstance().loadSprite(url.empty() ? resIndex::DEFAULT_AWATAR : url, std::move(o))) {
        picture->setPosition(hs.width / 2, hs.height / 2);
        holder->addChild(std::move(picture), 0, "avatar");
    }
    DisplayUtils::addAvatarFrame(*holder, p ? p->getAvatarFrame() : Json(), kFrameSize);
}

// Beside the seat: the own seat bottom left, the next seat top right, the third top left.
void UserInfoBox::placeBox(int viewId) {
    eng::Node* bg = layout() ? layout()->getChildByName("Bg") : nullptr;
    if (!bg) return;
    // Panels stand at the screen's centre.
    const float x = viewId == 2 ? display().c_right - kSideInset : display().c_left + kSideInset;
    const float y = viewId == 1 ? display().c_bottom + kEdgeInset : display().c_top - kEdgeInset;
    bg->setPosition(x, y);
}

// --- cooldowns ---

void UserInfoBox::startCd() {
    if (schUpdateCd_.isActive()) return;
    // The first refresh runs at once, so the buttons are right before the first tick, and no timer
    // is started when nothing is cooling.
    if (refreshCd()) schUpdateCd_ = schedule([this](float) { refreshCd(); }, kCdTick);
}

bool UserInfoBox::refreshCd() {
    std::array<std::string, 4> slots;
    slots.fill(BLANK_SLOT);
    bool cooling = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Slot& s = kSlots[firstSlot() + i];
        const PHZEmojiData* cfg = emojiOf(s.expression);
        eng::Button* b = button(s.node);
        // A slot without its settings or button stays blank and does not keep the timer running.
        if (!cfg || !b) continue;
        const int64_t left = cfg->getCurCD();
        // Only a negative value means ready. At 0 the button is still disabled and the timer goes
        // on, but the slot shows blank; 5 shows as "05".
        b->setEnabled(left < 0);
        if (left >= 0) cooling = true;
        if (left > 0) slots[i] = formatString("%02lld", static_cast<long long>(left));
    }
    auto* line = dynamic_cast<eng::Label*>(node("countDown"));
    if (cooling) {
        if (line) {
            line->setString(formatString(COUNT_DOWN_FORMAT, slots[0].c_str(), slots[1].c_str(), slots[2].c_str(),
                                         slots[3].c_str()));
            line->setVisible(true);
        }
        return true;
    }
    // Reached when no slot is cooling: the timer stops itself from its own tick. For a direct call
    // from startCd there is none running yet.
    schUpdateCd_.cancel();
    if (line) line->setVisible(false);
    return false;
}

void UserInfoBox::onTap(std::size_t slot) {
    const Slot& s = kSlots[slot];
    eng::Button* b = button(s.node);
    const PHZEmojiData* cfg = emojiOf(s.expression);
    PHZGameController* c = controller();
    // The cooldown itself is not read again here; the button's enabled state from the last refresh
    // decides.
    if (!b || !b->isEnabled() || !cfg || !c) return;
    const int type = std::string(s.group) == "self" ? enums::EMOJI_TYPE::SELF : enums::EMOJI_TYPE::OTHER;
    // The guid of the player shown goes along for both types, so the own expressions carry the own
    // guid.
    c->requireSendEmoji(enums::EXPRESSION_TO_ID(s.expression), type, guid_);
    destroy();
}

}  // namespace phz
