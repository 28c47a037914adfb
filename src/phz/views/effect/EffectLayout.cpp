/*
 * Plays skeleton effects at three fixed roots and runs the hint that asks the own player to play.
 * A view id picks the root, and a kind with a key picks a record naming the animation, its files
 * and its extras; an effect that cannot play is skipped, and its callback runs at once. One that
 * does play is removed by its completion or by a time-out. The scene is built on the first entry,
 * and one mask behind the roots serves all of them.
 */
#include "phz/views/effect/EffectLayout.h"

#include <memory>

#include "core/Global.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/particle/ParticleSystem.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/views/effect/TableTime.h"

namespace phz {

namespace {

constexpr const char* TAG = "EffectLayout";
namespace R = resIndex;

EffectLayout::EffectRecord action(const char* animation) {
    return {animation, R::GAME_XPEFFECT_JSON, R::GAME_XPEFFECT_ATLAS};
}
EffectLayout::EffectRecord hu(const char* animation) {
    return {animation, R::GAME_TSXPEFFECT_JSON, R::GAME_TSXPEFFECT_ATLAS, false, true};
}
// Each of these effects has files of its own, and they are the only ones that darken the screen,
// so their removal waits kMaskHold longer.
EffectLayout::EffectRecord fullScreen(const char* json, const char* atlas) {
    return {"animation", json, atlas, true, true};
}

// Action effects by decision type, hu effects by hu sub type.
const std::map<std::string, EffectLayout::EffectRecord>& actionTable() {
    // Several keys share an animation: 6, 7 and 8 play "pao", 12 and 13 play "ti". A key without
    // an entry, such as "9", gives no record, and the effect is skipped.
    static const std::map<std::string, EffectLayout::EffectRecord> t = {
        {"4", action("chi")}, {"5", action("peng")},   {"6", action("pao")},      {"7", action("pao")},
        {"8", action("pao")}, {"10", action("wei")},   {"11", action("chouwei")}, {"12", action("ti")},
        {"13", action("ti")}, {"99", action("shoudi")}};
    return t;
}

const std::map<std::string, EffectLayout::EffectRecord>& huTable() {
    static const std::map<std::string, EffectLayout::EffectRecord> t = {
        {"1", hu("hu")},
        {"2", hu("hu")},
        {"3", hu("zimo")},
        {"4", fullScreen(R::GAME_EFFECT_SLWK_JSON, R::GAME_EFFECT_SLWK_ATLAS)},
        {"5", fullScreen(R::GAME_EFFECT_TIANHU_JSON, R::GAME_EFFECT_TIANHU_ATLAS)},
        {"6", fullScreen(R::GAME_EFFECT_DIHU_JSON, R::GAME_EFFECT_DIHU_ATLAS)}};
    return t;
}

std::optional<EffectLayout::EffectRecord> lookup(const std::map<std::string, EffectLayout::EffectRecord>& table,
                                                 const std::string& key) {
    const auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

void finish(const EffectLayout::Done& done) {
    if (done) tryCall(done);
}

}  // namespace

EffectLayout::EffectLayout() {
    setName("EffectLayout");
}

void EffectLayout::onEnter() {
    // Building waits for the first entry because it needs the visible size. The mask pointer marks
    // it as done, so entering again keeps the roots. Until then mask() and hint() have nothing to
    // return and must not be called.
    if (!mask_) build();
}

void EffectLayout::build() {
    eng::Director* d = getDirector();
    const eng::Size s = d ? d->getVisibleSize() : eng::Size{};
    const float w = s.width, h = s.height;
    // The first chi, wei or hu would decode its atlas in the frame it starts otherwise.
    if (d) {
        // A page may arrive after the layer is gone. The weak pointer lets the callback notice
        // this and drop the page, where a shared one would keep the whole list alive.
        std::weak_ptr<std::vector<std::shared_ptr<eng::Texture2D>>> kept = pages_;
        for (const char* atlas : {R::GAME_XPEFFECT_ATLAS, R::GAME_TSXPEFFECT_ATLAS}) {
            eng::SkeletonAnimation::prefetchPages(*d, atlas, [kept](std::shared_ptr<eng::Texture2D> page) {
                if (auto pages = kept.lock(); pages && page) pages->push_back(std::move(page));
            });
        }
    }
    mask_ = &addChild(std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 255}, w, h), 0, "mask");
    // The layer's origin is the screen centre, so the mask is shifted by half its size to cover
    // the screen. It stays in place at opacity 0 and is shown by raising the opacity alone.
    mask_->setPosition(-w / 2, -h / 2);
    mask_->setOpacity(0);
    // The roots' screen points, turned into the layer's space (origin at the centre).
    const std::pair<int, eng::Vec2> at[] = {
        {1, {0, 0}}, {2, {w / 2 - 500, h / 2 - 200}}, {3, {400 - w / 2, h / 2 - 200}}};
    // On a 1334 by 750 screen root 2 stands at (667 - 500, 375 - 200) = (167, 175) and root 3 at
    // (400 - 667, 175) = (-267, 175).
    for (const auto& [view, p] : at) {
        roots_[view] = &addChild(std::make_unique<eng::Node>(), 1, "root" + std::to_string(view));
        roots_[view]->setPosition(p);
    }
    hint_ = &addChild(std::make_unique<eng::Node>(), 2, "playHint");
    hint_->setVisible(false);
    ResManager& res = ResManager::getInstance();
    // The line is optional: its pointer stays null when the resource has no size, and the hint
    // methods test for that.
    if (res.getResSize(R::PUTCARD_LINE)) line_ = &hint_->addChild(res.loadSprite(R::PUTCARD_LINE), 0, "line");
    eng::Sprite& tip = hint_->addChild(res.loadSprite(R::PUTCARD_TIP), 1, "tip");
    tip.setPosition(w / 2 - 100, -30);
    fingerHome_ = {w / 2 - 100, -15};
    finger_ = &hint_->addChild(res.loadSprite(R::FINGER), 2, "finger");
    finger_->setScale(2);
    finger_->setPosition(fingerHome_);
}

eng::Node* EffectLayout::root(int viewId) const {
    const auto it = roots_.find(viewId);
    return it == roots_.end() ? nullptr : it->second;
}

eng::SkeletonAnimation* EffectLayout::effectAt(int viewId) const {
    const auto it = effects_.find(viewId);
    // An entry stays in the map after its effect has gone, and the node reference then gives null.
    // The cast holds because playEffectByName, which stores only skeleton animations, is the one
    // place that fills the map.
    return it == effects_.end() ? nullptr : static_cast<eng::SkeletonAnimation*>(it->second.get());
}

// The key matters for NORMAL_EFF and HU_EFF only; the other known kinds have one fixed record
// each.
std::optional<EffectLayout::EffectRecord> EffectLayout::findRecord(int kind, const std::string& key) {
    switch (kind) {
        case NORMAL_EFF:
            return lookup(actionTable(), key);
        case HU_EFF:
            return lookup(huTable(), key);
        case CHONGZHAO_EFF:
            return action("bakuai");
        case FANGPAO_EFF:
            return EffectRecord{"fangpao", R::GAME_TSXPEFFECT_JSON, R::GAME_TSXPEFFECT_ATLAS};
        case HUANGZHUANG:
            return EffectRecord{"huangzhuang", R::GAME_TSXPEFFECT_JSON, R::GAME_TSXPEFFECT_ATLAS};
        default:
            return std::nullopt;
    }
}

void EffectLayout::playEffectByName(int viewId, int kind, const std::string& key, Done done) {
    eng::Node* r = root(viewId);
    eng::Director* d = getDirector();
    if (!r || !d) return finish(done);
    // The root is emptied before the lookup, so even an unknown key cuts off the effect playing
    // there. The callback of an effect cut off this way does not run, because it hangs on that
    // animation's own actions.
    r->removeAllChildren();
    const std::optional<EffectRecord> rec = findRecord(kind, key);
    if (!rec || rec->animation.empty()) return finish(done);
    auto anim = eng::SkeletonAnimation::create(*d, rec->json, rec->atlas);
    anim->setTimeScale(static_cast<float>(TableTime::scale()));
    // A missing or broken file gives a skeleton without animations: nothing to wait for.
    if (!anim->setAnimation(0, rec->animation, false)) {
        printLog(TAG, "effect \"%s\" of %s cannot play, skipped", rec->animation.c_str(), rec->json);
        return finish(done);
    }
    // The mask is raised only once the animation has been accepted, so a skipped effect does not
    // darken the screen.
    if (rec->mask) mask_->setOpacity(kMaskOpacity);
    if (rec->particles) {
        auto sparks = eng::ParticleSystem::create(*d, R::GAME_HU_PARTICLE, static_cast<std::uint32_t>(viewId));
        // As a child of the animation, the particles move with it and are removed with it.
        anim->addChild(std::move(sparks), 1, "particles");
    }
    eng::SkeletonAnimation& ref = r->addChild(std::move(anim), 0, EFFECT);
    effects_[viewId] = ref.getRef();
    scheduleRemoval(ref, rec->mask, std::move(done));
}

// Completion or the time-out starts the removal, once; a masked effect keeps the screen dark a
// while longer. Both are the animation's own: cutting the effect off cancels them.
void EffectLayout::scheduleRemoval(eng::SkeletonAnimation& anim, bool masked, Done done) {
    const eng::NodeRef layer = getRef();
    const eng::NodeRef self = anim.getRef();
    // The flag is shared because the closure is copied into both the completion listener and the
    // time-out action. A plain captured bool would give each copy its own, and both could start a
    // removal.
    auto started = std::make_shared<bool>(false);
    auto remove = [layer, self, started, masked, done = std::move(done)] {
        eng::Node* node = self.get();
        if (*started || !node) return;
        *started = true;
        // A masked effect that completes after 4 s stays until 7 s; the time-out at 5 s finds the
        // flag set and does nothing. If it never completes, the time-out starts the hold and it
        // goes at 8 s. Without a mask the delay is 0.
        node->runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(masked ? kMaskHold : 0.f),
                                              std::make_unique<eng::CallFunc>([layer, self, done] {
                                                  if (auto* view = static_cast<EffectLayout*>(layer.get()))
                                                      view->mask_->setOpacity(0);
                                                  if (eng::Node* n = self.get()) n->removeFromParent();
                                                  finish(done);
                                              })));
    };
    anim.setCompleteListener([remove](eng::SkeletonAnimation&, const std::string&) { remove(); });
    anim.runAction(
        eng::Sequence::create(std::make_unique<eng::DelayTime>(kTimeout), std::make_unique<eng::CallFunc>(remove)));
}

void EffectLayout::playDangDiAction(int viewId, Done done) {
    playEffectByName(viewId, NORMAL_EFF, DANGDI_KEY, std::move(done));
}

void EffectLayout::showNotifyPlayCard() {
    if (!hint_) return;
    const auto k = static_cast<float>(TableTime::scale());
    hint_->setVisible(true);
    if (line_) {
        // The loops never end by themselves, so the old one is stopped first; otherwise every
        // further call would stack another on top.
        line_->stopAllActions();
        line_->runAction(std::make_unique<eng::RepeatForever>(
            eng::Sequence::create(std::make_unique<eng::FadeIn>(0.5f * k), std::make_unique<eng::FadeOut>(0.5f * k))));
    }
    finger_->stopAllActions();
    // The move of zero length is a jump that begins each loop: with its home at (567, -15) the
    // finger starts at (497, -85) and glides home in 2 s at a time scale of 1.
    finger_->runAction(std::make_unique<eng::RepeatForever>(
        eng::Sequence::create(std::make_unique<eng::MoveTo>(0.f, fingerHome_ - eng::Vec2{70, 70}),
                              std::make_unique<eng::MoveTo>(2.f * k, fingerHome_))));
}

// The endless loops are stopped as well as hidden. The finger may rest halfway, which does no
// harm, since showing the hint again begins with the jump.
void EffectLayout::hideNotifyPlayCard() {
    if (!hint_) return;
    if (line_) line_->stopAllActions();
    finger_->stopAllActions();
    hint_->setVisible(false);
}

}  // namespace phz
