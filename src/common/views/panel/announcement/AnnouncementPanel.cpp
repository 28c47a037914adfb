#include "common/views/panel/announcement/AnnouncementPanel.h"

#include "common/config/ResConfig.h"
#include "common/views/common/AlertExit.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ListItemExtend.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "platform/PlatformManager.h"

namespace {
void setText(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setString(text);
}

// The list item that holds the text label.
eng::Node* textHolder(const eng::ListView& list) {
    for (eng::Node* item : list.getItems()) {
        if (item->getName() == "node") return item;
    }
    return nullptr;
}
}  // namespace

AnnouncementPanel::AnnouncementPanel(std::optional<AnnouncementData> data)
    : BaseNode("AnnouncementPanel", layoutFor(SceneManager::getInstance().getOrientation())),
      announcementData(std::move(data)) {}

std::string AnnouncementPanel::layoutFor(const std::string& orientation) {
    return std::string(ResConfig::COMMON_LAYOUT_PATH) +
           (orientation == "portrait" ? PORTRAIT_LAYOUT : LANDSCAPE_LAYOUT);
}

void AnnouncementPanel::onLoad() {
    SceneManager::getInstance().setBackKeyEnable(false);
    addShade();
    if (!announcementData) return;
    eng::Node* root = layout();
    eng::Node* board = root ? root->getChildByName("board") : nullptr;
    if (!board) return;
    fillBoard(*board);
    bindCloseButton(*board);
}

void AnnouncementPanel::addShade() {
    auto shade = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 255}, display().width, display().height);
    shade->setOpacity(kMaskAlpha);
    shade->setPosition(display().c_left, display().c_bottom);
    eng::LayerColor& added = addChild(std::move(shade), -1, "shade");
    // Claims every touch, so nothing below can be touched and a tap beside the board does nothing.
    NodeEx::registerScriptTouchFunc(
        added, [](const std::string& phase, float, float) { return phase == "began"; }, true);
}

void AnnouncementPanel::fillBoard(eng::Node& board) {
    if (auto* list = dynamic_cast<eng::ListView*>(board.getChildByName("scrollview"))) {
        list->setLayoutType(eng::Layout::Type::VERTICAL);
        list->setScrollBarEnabled(true);
        if (eng::Node* holder = textHolder(*list)) {
            setText(holder->getChildByName("content"), announcementData->getContent());
            ListItemExtend::extend(*holder, ListItemExtend::VERTICAL);
        }
        list->doLayout();
        list->jumpToTop();
    }
    setText(board.getChildByName("title"), announcementData->getTitle());
    setText(board.getChildByName("info"), announcementData->getName() + "\n" + announcementData->getTime());
}

void AnnouncementPanel::bindCloseButton(eng::Node& board) {
    eng::Node* button = board.getChildByName("closeButton");
    if (!button) return;
    if (announcementData->canClose()) {
        closeButton = button->getRef();
        NodeEx::addNodeClick(*button, [this] { destroy(); });
        return;
    }
    board.removeChild(*button);
    // The back key is off for the screens below, but the question whether to quit stays
    // reachable: a notice that cannot be closed must not shut the player in.
    if (eng::Director* director = eng::Director::getInstance()) {
        director->addAppEventListener(
            eng::AppEvent::BackKey, [this] { onBackKey(); }, this);
    }
}

void AnnouncementPanel::onBackKey() {
    // The same question as without the board: a second press closes the exit alert again.
    PlatformManager::getInstance().exitGame();
    if (AlertExit::getLiveAlert()) returnWhenAlertCloses();
}

void AnnouncementPanel::returnWhenAlertCloses() {
    // The exit alert lies on a lower layer; the board hides so that it can be seen and touched.
    setVisible(false);
    alertWatch_ = schedule(
        [this](float) {
            if (AlertExit::getLiveAlert()) return;
            setVisible(true);
            alertWatch_.cancel();
        },
        0);
}

bool AnnouncementPanel::anotherAnnouncementShown() const {
    eng::Node* layer = SceneManager::getInstance().getAnounncementNode();
    if (!layer) return false;
    for (const auto& child : layer->getChildren()) {
        if (child.get() != this && dynamic_cast<AnnouncementPanel*>(child.get())) return true;
    }
    return false;
}

void AnnouncementPanel::onDestroy() {
    // A newer announcement that replaced this one keeps the key off.
    if (!anotherAnnouncementShown()) SceneManager::getInstance().setBackKeyEnable(true);
}
