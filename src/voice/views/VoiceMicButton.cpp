/*
 * Shows a microphone image as a hold-to-talk button and reports a press through three listeners. A
 * touch on the image calls the press listener; lifting the finger there calls the release
 * listener, while sliding off or a cancelled touch calls the remove listener. One touch is tracked
 * at a time, and its end goes through release(), so a press is closed by one report at most.
 */
#include "voice/views/VoiceMicButton.h"

#include "core/Global.h"
#include "core/ext/SpriteEx.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/draw/Sprite.h"

namespace {
constexpr eng::Color3B kPressed{128, 128, 128};
constexpr eng::Color3B kNormal{255, 255, 255};
}  // namespace

VoiceMicButton::VoiceMicButton(Props props) : props_(std::move(props)) {
    const std::string path = props_.recorderIconImagePath.empty() ? DEFAULT_IMAGE : props_.recorderIconImagePath;
    ResManager::SpriteOptions options;
    options.size = props_.recorderIconSize;
    std::unique_ptr<eng::Node> icon = ResManager::getInstance().loadSprite(path, std::move(options));
    // An empty node stands in when the image cannot be loaded, so micIcon_ is valid for the size
    // and the touch listener below.
    if (!icon) icon = std::make_unique<eng::Node>();
    if (props_.recorderIconSize) icon->setContentSize(*props_.recorderIconSize);
    micIcon_ = &addChild(std::move(icon));
    // Taken once: the area stays where the image was made.
    area_ = eng::Rect{{0, 0}, micIcon_->getContentSize()};

    eng::TouchListener listener;
    listener.swallowTouches = true;
    listener.onTouchBegan = [this](const eng::Touch& t) { return began(t); };
    listener.onTouchMoved = [this](const eng::Touch& t) { moved(t); };
    listener.onTouchEnded = [this](const eng::Touch& t) { ended(t); };
    listener.onTouchCancelled = [this](const eng::Touch& t) { cancelled(t); };
    eng::Director::getInstance()->getTouchDispatcher().addListener(*micIcon_, std::move(listener));
}

bool VoiceMicButton::inside(eng::Vec2 world) const {
    // Converted into the icon's own space, where area_ starts at 0,0.
    return area_.containsPoint(micIcon_->convertToNodeSpace(world));
}

bool VoiceMicButton::began(const eng::Touch& touch) {
    // A second finger is refused while the first is held, as is a touch on a disabled button.
    if (tracked_ || !enabled_ || !inside(touch.location)) return false;
    tracked_ = touch.id;
    micIcon_->setColor(kPressed);
    if (props_.pressListener) tryCall(props_.pressListener);
    return true;
}

void VoiceMicButton::moved(const eng::Touch& touch) {
    // Leaving the image ends the press for good: release() clears tracked_, so sliding back in
    // does not resume it and the later lift is ignored.
    if (tracked_ != touch.id || inside(touch.location)) return;
    release(props_.removeListener);
}

void VoiceMicButton::ended(const eng::Touch& touch) {
    if (tracked_ != touch.id) return;
    release(inside(touch.location) ? props_.releaseListener : props_.removeListener);
}

void VoiceMicButton::cancelled(const eng::Touch& touch) {
    if (tracked_ != touch.id) return;
    release(props_.removeListener);
}

void VoiceMicButton::release(const std::function<void()>& listener) {
    // Cleared and recoloured before the listener runs, so code called from it already finds the
    // button released.
    tracked_.reset();
    micIcon_->setColor(kNormal);
    if (listener) tryCall(listener);
}

void VoiceMicButton::setEnabled(bool enabled) {
    // Disabling blocks new touches only; a press already held is still tracked and reports its
    // end.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (auto* sprite = dynamic_cast<eng::Sprite*>(micIcon_)) SpriteEx::setGrayState(*sprite, !enabled);
}
