/*
 * Builds its own activity from the json it is opened with and shows it as one large picture with a
 * close button. On load the picture goes into the container, the activity's own close look
 * replaces the button's, and the showing is reported. The button's place waits for the picture's
 * size, which a web picture gets only after its download, so placeClose runs from the picture's
 * callback.
 */
#include "lobby/views/panel/activity/FullSceneActivityPanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "lobby/controller/ActivityController.h"
#include "lobby/controller/JumpController.h"
#include "lobby/model/ActivityData.h"
#include "lobby/views/panel/activity/ActivityPicture.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = FullSceneActivityPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

FullSceneActivityPanel::FullSceneActivityPanel(const Json& record)
    : BasePanel("FullSceneActivityPanel", options()), data_(std::make_shared<ActivityData>(record)) {}

void FullSceneActivityPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& args) { return std::make_unique<FullSceneActivityPanel>(args); });
}

void FullSceneActivityPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* container = root->getChildByName("container")) {
        container->removeAllChildren();
        ActivityPicture::place(
            *container, *data_,
            [data = data_] {
                // The lambda shares ownership of the activity, so the data does not depend on the
                // panel's lifetime.
                ActivityController::sendButtonStat(ActivityController::STAT_TAPPED, *data);
                JumpController::jumpToModel(data->getJumpInfo().value_or(""));
            },
            [ref = getRef()](eng::Sprite& picture) {
                // The size may arrive well after load, so the panel is reached through a ref and
                // skipped when that gives none.
                if (auto* self = dynamic_cast<FullSceneActivityPanel*>(ref.get())) self->placeClose(picture);
            });
    }
    showPopupStyle();
    ActivityController::sendButtonStat(ActivityController::STAT_SHOWN, *data_);
}

void FullSceneActivityPanel::placeClose(const eng::Sprite& picture) {
    eng::Node* close = layout() ? layout()->getChildByName("close") : nullptr;
    eng::Node* container = layout() ? layout()->getChildByName("container") : nullptr;
    if (!close || !container) return;
    const auto x = data_->getClosePosX();
    const auto y = data_->getClosePosY();
    // Both coordinates must be given, and (0, 0) counts as not placed: (0, 300) is used as it is,
    // while (0, 0) goes on to the corner.
    if (x && y && (*x != 0 || *y != 0)) {
        close->setPosition({static_cast<float>(*x), static_cast<float>(*y)});
        return;
    }
    const eng::Size size = picture.getContentSize();
    const eng::Vec2 centre = container->getPosition();
    // A container at (640, 360) and a picture of 800 by 600 put the button at (1040, 660).
    close->setPosition({centre.x + size.width / 2, centre.y + size.height / 2});
}

void FullSceneActivityPanel::showPopupStyle() {
    const auto style = data_->getPopupStyle();
    eng::Node* close = layout() ? layout()->getChildByName("close") : nullptr;
    if (!style || style->empty() || !close) return;
    // Reached only with a style to show; without one the layout's own button look stays.
    close->removeAllChildren();
    ResManager::SpriteOptions options;
    options.placeholder = DEFAULT_CLOSE;
    std::unique_ptr<eng::Sprite> picture = ResManager::getInstance().loadSprite(*style, std::move(options));
    picture->setPosition({close->getContentSize().width / 2, close->getContentSize().height / 2});
    close->addChild(std::move(picture)).setName("bg");
}
