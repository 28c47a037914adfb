/*
 * Builds the engine actions behind an image view's frame animations and passes grey state and
 * image changes to the view. Both play methods copy the animation into an ImageViewFrameAnimate,
 * so the caller's own may go once they return.
 */
#include "core/ext/UIImageView.h"

#include <memory>
#include <vector>

#include "core/Global.h"
#include "engine/core/Director.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/Hide.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Show.h"
#include "engine/ui/ImageView.h"

void UIImageView::setGrayState(eng::ImageView& view, bool grey) {
    if (!view.hasTexture()) return;
    view.setGrayState(grey);
}

void UIImageView::setSpriteFrame(eng::ImageView& view, const std::string& name, std::optional<int> kind) {
    // A view that gives no director falls back to the current one; with neither, the image stays
    // as it was.
    eng::Director* director = view.getDirector() ? view.getDirector() : eng::Director::getInstance();
    if (!director) return;
    // Any kind other than 1 loads as a file, 2 as well as 0.
    auto type = kind.value_or(0) == 1 ? eng::TextureResType::PLIST : eng::TextureResType::LOCAL;
    view.loadTexture(*director, name, type);
}

eng::ActionHandle UIImageView::playAnimationOnce(eng::ImageView& view, const ImageViewAnimation& animation,
                                                 const ImageViewOnceOptions& options) {
    // The parts run in order: with showDelay 0.5 and delay 0.2 the view shows at 0.5 s and its
    // frames start at 0.7 s.
    std::vector<std::unique_ptr<eng::FiniteTimeAction>> parts;
    if (options.showDelay > 0) {
        parts.push_back(std::make_unique<eng::Hide>());
        parts.push_back(std::make_unique<eng::DelayTime>(options.showDelay));
        parts.push_back(std::make_unique<eng::Show>());
    }
    if (options.delay > 0) parts.push_back(std::make_unique<eng::DelayTime>(options.delay));
    parts.push_back(std::make_unique<ImageViewFrameAnimate>(animation));
    if (options.onComplete)
        parts.push_back(std::make_unique<eng::CallFunc>([fn = options.onComplete] { tryCall(fn); }));
    // Comes after the callback, so onComplete runs before the view is removed.
    if (options.removeSelf) parts.push_back(std::make_unique<eng::RemoveSelf>());
    return view.runAction(std::make_unique<eng::Sequence>(std::move(parts)));
}

eng::ActionHandle UIImageView::playAnimationForever(eng::ImageView& view, const ImageViewAnimation& animation) {
    return view.runAction(std::make_unique<eng::RepeatForever>(std::make_unique<ImageViewFrameAnimate>(animation)));
}
