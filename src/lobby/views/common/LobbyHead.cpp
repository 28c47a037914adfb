/*
 * Rebuilds a holder's content as a head picture with an optional frame over it, so a later call
 * replaces what an earlier one put there.
 */
#include "lobby/views/common/LobbyHead.h"

#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "core/manager/ShaderManager.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureEffect.h"
#include "lobby/controller/HeadController.h"

void LobbyHead::fill(eng::Node& holder, const std::string& head, const std::string& frameId, float headSize,
                     float frameSize, std::function<void()> onTap) {
    holder.removeAllChildren();
    // The centre is taken from the holder's content size, so the holder needs its size before the
    // call: 100 by 80 gives (50, 40).
    const eng::Vec2 centre{holder.getContentSize().width / 2, holder.getContentSize().height / 2};
    ResManager::SpriteOptions options;
    options.size = eng::Size{headSize, headSize};
    // A built-in head has its own picture among the lobby's textures: no download.
    const HeadController* heads = HeadController::find();
    std::unique_ptr<eng::Sprite> picture =
        ResManager::getInstance().loadSprite(heads ? heads->pictureOf(head) : head, options);
    // Without the shader program the picture is still shown, just uncut.
    if (const eng::TextureEffect* round = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE_ROUND_BOX)) {
        picture->setEffect(*round);
    }
    picture->setPosition(centre);
    eng::Sprite& shown = holder.addChild(std::move(picture));
    shown.setName("headSprite");
    if (onTap) NodeEx::addNodeClick(shown, std::move(onTap), true);
    // An empty frame id ends here with the bare head; the frame is added after the head so that it
    // draws over it.
    if (frameId.empty()) return;
    std::unique_ptr<eng::Node> frame = DisplayUtils::getAttiredNode(frameId, eng::Size{frameSize, frameSize});
    frame->setPosition(centre);
    holder.addChild(std::move(frame)).setName("headFrame");
}
