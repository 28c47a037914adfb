#include "lobby/views/panel/task/TaskItem.h"

#include <algorithm>

#include "common/config/CMNEnums.h"
#include "common/controller/VideoAdController.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/SpriteEx.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Utf8.h"
#include "engine/ui/LoadingBar.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/controller/LobbyTaskController.h"
#include "lobby/views/panel/task/TaskTap.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

namespace L = LobbyEventConfig;
namespace S = LobbyEnums::TaskStatus;

constexpr eng::Color4B kTitleColour{176, 126, 61, 255};
constexpr eng::Color4B kTakenTitleColour{142, 142, 142, 255};
constexpr eng::Color4B kAmountOutline{166, 126, 64, 255};
constexpr eng::Color4B kTakenAmountOutline{134, 134, 134, 255};
constexpr int kOutlineWidth = 2;
constexpr eng::Size kAwardIcon{70, 72};
constexpr eng::Size kButtonIconOne{48, 50};
constexpr eng::Size kButtonIconTwo{45, 45};
// Italics by slant: the label's text box leans as a sloped face would.
constexpr float kItalicSkew = 12;

void show(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

eng::Label* labelAt(eng::Node* holder, const std::string& name) {
    return holder ? dynamic_cast<eng::Label*>(holder->getChildByName(name)) : nullptr;
}

// Puts award i (0 or 1) of `awards` into holder's award_icon/award_label slots.
void fillAward(eng::Node* holder, const Json& award, int i, eng::Size iconSize, const eng::Color4B* outline,
               bool grey) {
    if (!holder) return;
    const std::string n = std::to_string(i + 1);
    if (eng::Node* slot = holder->getChildByName("award_icon" + n)) {
        // The slot's icon stays while it shows the same item: only its grey changes.
        const int itemId = Record::integer(award, "itemId");
        const std::string name = "item" + std::to_string(itemId);
        auto* icon = dynamic_cast<eng::Sprite*>(slot->getChildByName(name));
        if (!icon || slot->getChildren().size() != 1) {
            slot->removeAllChildren();
            auto made = DisplayUtils::getItemIcon(itemId, iconSize);
            made->setName(name);
            made->setPosition({slot->getContentSize().width / 2, slot->getContentSize().height / 2});
            icon = &slot->addChild(std::move(made));
        }
        SpriteEx::setGrayState(*icon, grey);
    }
    if (eng::Label* amount = labelAt(holder, "award_label" + n)) {
        amount->setString(StringUtil::formatNum(static_cast<double>(Record::int64(award, "num"))));
        if (outline) amount->enableOutline(*outline, kOutlineWidth);
    }
}

void italic(eng::Node* button) {
    if (eng::Node* label = button ? button->getChildByName("label") : nullptr) label->setSkewX(kItalicSkew);
}

}  // namespace

TaskItem::TaskItem() : BaseNode("TaskItem", LAYOUT_PATH) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
    if (auto* title = dynamic_cast<eng::Label*>(part("task"))) layoutTitleSize_ = title->getFontSize();
    italic(part("undone"));
    italic(part("done"));
    bindButtons();
}

eng::Node* TaskItem::part(const char* path) const {
    return layout() ? layout()->getChildByPath(path) : nullptr;
}

void TaskItem::bindButtons() {
    if (eng::Node* go = part("undone")) TaskTap::bind(*go, [this] { jump(); });
    for (const char* take : {"no_ad/receive_btn", "has_ad/receive_btn1", "has_ad/receive_btn2"}) {
        if (eng::Node* button = part(take)) TaskTap::bind(*button, [this] { claim(false); });
    }
    for (const char* video : {"has_ad/video_btn1", "has_ad/video_btn2"}) {
        if (eng::Node* button = part(video)) TaskTap::bind(*button, [this] { claim(true); });
    }
}

std::string TaskItem::titleOf(const TaskData& task) {
    return task.getTaskName() + "（" + std::to_string(task.getCompleteTimes()) + "/" +
           std::to_string(task.getTaskRepetition()) + "）";
}

int TaskItem::titleWidth(const std::string& title) {
    int width = 0;
    for (char32_t c : eng::utf8::decode(title)) width += c < 0x80 ? 1 : 2;
    return width;
}

void TaskItem::updateData(const TaskData& task, bool hasAD, std::function<void()> onJump) {
    _callback = std::move(onJump);
    // Shown again for the task it shows already, the row keeps what it drew.
    if (_data && _hasAD == hasAD && _data->record() == task.record()) return;
    _data = std::make_shared<TaskData>(task);
    _hasAD = hasAD;
    fillTitle();
    if (auto* bar = dynamic_cast<eng::LoadingBar*>(part("progressBar/bar")))
        bar->setPercent(static_cast<float>(_data->getProgress() * 100));
    if (auto* progress = dynamic_cast<eng::Label*>(part("progress_label")))
        progress->setString(std::to_string(_data->getCurrent()) + "/" + std::to_string(_data->getTarget()));
    showState();
}

void TaskItem::fillTitle() {
    auto* title = dynamic_cast<eng::Label*>(part("task"));
    if (!title) return;
    const std::string text = titleOf(*_data);
    title->setFontSize(titleWidth(text) < SHORT_TITLE_WIDTH ? SHORT_TITLE_FONT : layoutTitleSize_);
    title->setTextColor(_data->getStatus() == S::TASK_AWARD ? kTakenTitleColour : kTitleColour);
    title->setString(text);
}

void TaskItem::fillAwardArea(bool taken, bool buttonsCarryAwards) {
    const Json awards = _data->getAwards();
    const size_t n = awards.size();
    eng::Node* one = part("one_item");
    eng::Node* two = part("two_item");
    // In video mode the take buttons carry the awards, so the area itself stays empty.
    show(one, n == 1 && !buttonsCarryAwards);
    show(two, n >= 2 && !buttonsCarryAwards);
    eng::Node* area = n == 1 ? one : n >= 2 ? two : nullptr;
    if (!area || buttonsCarryAwards) return;
    for (const char* bg : {"bg1", "bg3"}) show(area->getChildByName(bg), !taken);
    for (const char* bg : {"bg2", "bg4"}) show(area->getChildByName(bg), taken);
    const eng::Color4B& outline = taken ? kTakenAmountOutline : kAmountOutline;
    for (size_t i = 0; i < std::min<size_t>(n, 2); ++i)
        fillAward(area, awards[i], static_cast<int>(i), kAwardIcon, &outline, taken);
}

void TaskItem::fillVideoButtons() {
    const auto fill = [this](const Json& awards, const char* one, const char* two) {
        const size_t n = awards.size();
        eng::Node* single = part(one);
        eng::Node* pair = part(two);
        show(single, n == 1);
        show(pair, n >= 2);
        eng::Node* button = n == 1 ? single : n >= 2 ? pair : nullptr;
        for (size_t i = 0; button && i < std::min<size_t>(n, 2); ++i)
            fillAward(button, awards[i], static_cast<int>(i), n == 1 ? kButtonIconOne : kButtonIconTwo, nullptr, false);
    };
    fill(_data->getAwards(), "has_ad/receive_btn1", "has_ad/receive_btn2");
    fill(_data->getAdAwards(), "has_ad/video_btn1", "has_ad/video_btn2");
}

void TaskItem::showState() {
    const int status = _data->getStatus();
    const bool taken = status == S::TASK_AWARD;
    const bool claimable = status == S::TASK_DONE;
    const bool video = claimable && _hasAD;
    show(part("undone"), status == S::TASK_NOT_DONE);
    show(part("no_ad"), claimable && !_hasAD);
    show(part("has_ad"), video);
    for (const char* mark : {"done_bg", "done_progress", "done"}) show(part(mark), taken);
    fillAwardArea(taken, video);
    if (video) fillVideoButtons();
}

void TaskItem::claim(bool isAd) {
    if (!_data) return;
    Json request = {{"id", _data->getTaskId()}, {"isAd", isAd}, {"isShare", _data->getTaskType() == TASK_SHARE_TYPE}};
    if (!isAd) {
        EventUtils::dispatchEvent(L::TASK_RECEIVE_AWARDS, {{"request", std::move(request)}});
        return;
    }
    VideoAdController* ads = VideoAdController::find();
    if (!ads) return;
    ads->showVideoAd(CMNEnums::VideoAdType::TASK, [request](const Json& answer) mutable {
        if (!Record::boolean(answer, "complete")) return;
        request["adMerchant"] = Record::field(answer, "channel");
        request["adIncome"] = Record::field(answer, "money");
        EventUtils::dispatchEvent(L::TASK_RECEIVE_AWARDS, {{"request", std::move(request)}});
    });
}

void TaskItem::closePanel() const {
    if (_callback) _callback();
}

void TaskItem::jump() {
    if (!_data) return;
    const std::vector<int> share = _data->getShare();
    if (!share.empty() && share.front() == 0) {
        EventUtils::dispatchEvent(L::LOBBY_EVT_SHARE, {{"shareFuncType", LobbyEnums::ShareFuncType::SHARE_DOWNLOAD}});
        closePanel();
        return;
    }
    const std::vector<int> group = _data->getTemplateGroup();
    if (group.empty()) return;
    if (std::find(group.begin(), group.end(), 0) != group.end()) {
        closePanel();
        return;
    }
    const std::set<int> active = LobbyTaskController::activeTags();
    const auto hit = std::find_if(group.begin(), group.end(), [&](int t) { return active.count(t) > 0; });
    const int tag = hit == group.end() ? 0 : *hit;
    const int gameId = LobbyEnums::TaskGameID(tag);
    // A game id of none is left out: the match module then only notes its absence.
    const auto withGame = [gameId](Json payload) {
        if (gameId != 0) payload["gameId"] = gameId;
        return payload;
    };
    const std::vector<int> mode = _data->getMode();
    const int first = mode.empty() ? -1 : mode.front();
    const std::vector<int> rooms = _data->getRoom();
    if (first == 1 || first == 2) {
        // Entering the lobby scene closes every panel; in the lobby already the panel stays.
        LobbyRoomController::getInstance().enterLobby({}, true);
        return;
    }
    if (first == 4 && !rooms.empty()) {
        if (tag != 0)
            EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_ENTER_GAME_ROOM, withGame({{"rates", rooms}}));
        closePanel();
        return;
    }
    if (first == 4 && tag != 0) {
        EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_ENTER_RATE_MATCH, withGame({{"enter", true}}));
        EventUtils::dispatchEvent(L::TASK_SKIP_REFUSH_UI, withGame(Json::object()));
        closePanel();
        return;
    }
    EventUtils::dispatchEvent(MatchEventConfig::MATCH_EVT_ENTER_RATE_MATCH, withGame({{"enter", true}}));
    closePanel();
}
