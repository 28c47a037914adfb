/*
 * Turns a private room's final record into a full-screen panel. The constructor parses the JSON
 * once into record_, taking player flags from the running game if there is one, and onLoad then
 * fills the title, date and cards from that record. Clicks either leave through the game
 * controller or raise a share event, so the sharing itself happens outside the panel. The layout's
 * holder node owns the cards, and cards_ keeps plain pointers to them.
 */
#include "phz/views/panel/func/siren/PHZSirenResult.h"

#include <cstdio>
#include <string>

#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/manager/AudioManager.h"
#include "core/manager/PanelManager.h"
#include "core/util/AdaptiveUtil.h"
#include "engine/ui/Widget.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "names/LobbySettings.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/constant/PHZResultResIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/views/panel/func/siren/PHZSirenResultItem.h"
#include "phz/views/result/PHZSirenResultData.h"
#include "phz/views/result/ResultViewKit.h"

namespace phz {
namespace {

using Kit = ResultViewKit;
namespace Share = LobbyEnums::ShareFuncType;

// bindButtons picks these by index (0 close, 1 text, 2 picture) while showButtons walks the whole
// array, so a change of order here must be matched there.
constexpr const char* kButtons[] = {"RightTop/btnClose", "CenterBottom/btnShareTxt", "CenterBottom/btnSharePicture"};

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = std::string(resIndex::RES_LAYOUT) + resIndex::LAYOUT_SIREN_RESULT;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

PHZGameController* gameController() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns ? ns->gameplayCtl.get() : nullptr;
}

// The game data may be null and is needed only while fromResult runs: the flags are copied, so the
// record does not depend on the controller afterwards.
std::shared_ptr<const PHZSirenResultData> recordOf(const Json& result) {
    PHZGameController* game = gameController();
    return std::make_shared<const PHZSirenResultData>(
        PHZSirenResultData::fromResult(result, game ? &game->getGameData() : nullptr));
}

std::string titleText(const PHZSirenResultData& r) {
    char text[512];
    std::snprintf(text, sizeof text, "      房间号：%s        %s          %d/%d局         %s        ",
                  r.getRoomCode().c_str(), r.getGame().c_str(), r.getCurRound(), r.getTotleRound(),
                  r.getType().c_str());
    return text;
}

}  // namespace

PHZSirenResult::PHZSirenResult(const Json& result) : BasePanel(CLS_NAME, options()), record_(recordOf(result)) {}

void PHZSirenResult::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    bindButtons();
    AdaptiveUtil::adaptFillIpad(root->getChildByPath("BgRoot/bg"));
    Kit::setText(root->getChildByPath("CenterTop/title"), titleText(*record_));
    Kit::setText(root->getChildByPath("RightBottom/date"), "结束时间:" + record_->getEndTime());
    addCards();
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_GAME_CHECK_DISMISS);
}

void PHZSirenResult::addCards() {
    eng::Node* holder = layout()->getChildByPath("Center/item");
    if (!holder) return;
    const auto& lines = record_->getPlayerInfos();
    // Centres the row on the holder: three cards stand at -400, 0 and 400, two at -200 and 200.
    // The size check keeps the unsigned size() - 1 from wrapping on an empty list.
    const float first = -kCardStep * static_cast<float>(lines.size() > 0 ? lines.size() - 1 : 0) * 0.5f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PHZSirenResultItemData& line = lines[i];
        auto& card = static_cast<PHZSirenResultItem&>(holder->addChild(std::make_unique<PHZSirenResultItem>(line)));
        card.setPosition(first + kCardStep * static_cast<float>(i), 0);
        cards_.push_back(&card);
        const PHZPlayerData* player = line.getPlayerInfo();
        // The sound plays for the own player's line alone; a score of exactly 0 takes the losing
        // one.
        if (player && player->getIsSelf()) AudioManager::playEffect(resultSound(line.getScore()));
    }
}

const char* PHZSirenResult::resultSound(double score) {
    return score > 0 ? resIndex::AUDIO_RESULT_WIN : resIndex::AUDIO_RESULT_LOSE;
}

void PHZSirenResult::bindButtons() {
    // Uses layout() unchecked, so it may run only after onLoad has found a layout. A path that
    // leads to no Widget is skipped and its button stays without a handler.
    auto bind = [this](const char* path, std::function<void()> fn) {
        if (auto* button = dynamic_cast<eng::Widget*>(layout()->getChildByPath(path)))
            button->addClickEventListener([fn = std::move(fn)](eng::Widget&) { fn(); });
    };
    // The controller is looked up at the click, not captured, so a click after the round's
    // namespace has gone does nothing.
    bind(kButtons[0], [] {
        if (PHZGameController* game = gameController()) game->enterLobby();
    });
    bind(kButtons[1], [this] { shareText(); });
    bind(kButtons[2], [this] { sharePicture(); });
}

void PHZSirenResult::showButtons(bool on) {
    for (const char* path : kButtons) Kit::showIf(layout() ? layout()->getChildByPath(path) : nullptr, on);
}

void PHZSirenResult::shareText() {
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_SHARE,
                              {{"shareFuncType", Share::SHARE_RECORD_TEXT}, {"data", record_->getRoomFinish()}});
}

void PHZSirenResult::sharePicture() {
    showButtons(false);
    // The capture answers through a callback, by which time the panel may be gone. The callback
    // therefore holds a node reference instead of this, and restores the buttons only if it still
    // leads to the panel.
    const eng::NodeRef self = getRef();
    DisplayUtils::clipScreenToImage(LobbySettings::LOBBY_SHARE_IMAGE_NAME, [self](bool ok) {
        if (ok)
            EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_SHARE, {{"shareFuncType", Share::SHARE_RECORD_IMG}});
        if (auto* panel = dynamic_cast<PHZSirenResult*>(self.get())) panel->showButtons(true);
    });
}

}  // namespace phz
