#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Vec2.h"

namespace eng {
class LayerColor;
class SkeletonAnimation;
class Texture2D;
}  // namespace eng

namespace phz {

// The effect layer: short skeleton animations announcing what a player did and how a round
// ended, at one of three roots by view id, and the hint that the own player must play. The
// layer stands at the screen centre. Each effect removes itself when its animation completes or
// 5 s after it started, whichever is first (a masked effect 3 s later); a new effect at the same
// root cuts the old one off.
class EffectLayout : public eng::Node {
public:
    static constexpr int NORMAL_EFF = 1;
    static constexpr int HU_EFF = 2;
    static constexpr int CHONGZHAO_EFF = 3;
    static constexpr int FANGPAO_EFF = 4;
    static constexpr int HUANGZHUANG = 5;
    static constexpr const char* DANGDI_KEY = "99";
    static constexpr uint8_t kMaskOpacity = 120;
    static constexpr float kTimeout = 5.f;
    static constexpr float kMaskHold = 3.f;
    static constexpr const char* EFFECT = "effect";

    struct EffectRecord {
        std::string animation;
        const char* json = nullptr;
        const char* atlas = nullptr;
        bool mask = false;
        bool particles = false;
    };
    // Runs when the effect is gone: removed after playing, or skipped because its files or its
    // animation are missing.
    using Done = std::function<void()>;

    EffectLayout();

    void playEffectByName(int viewId, int kind, const std::string& key = {}, Done done = {});
    void playDangDiAction(int viewId, Done done = {});
    void showNotifyPlayCard();
    void hideNotifyPlayCard();

    static std::optional<EffectRecord> findRecord(int kind, const std::string& key);
    eng::Node* root(int viewId) const;
    const eng::LayerColor& mask() const { return *mask_; }
    eng::Node& hint() const { return *hint_; }
    // The effect playing at a root, or nullptr.
    eng::SkeletonAnimation* effectAt(int viewId) const;

protected:
    void onEnter() override;

private:
    void build();
    void scheduleRemoval(eng::SkeletonAnimation& anim, bool masked, Done done);

    std::map<int, eng::Node*> roots_;
    std::map<int, eng::NodeRef> effects_;
    eng::LayerColor* mask_ = nullptr;
    eng::Node* hint_ = nullptr;
    eng::Node* line_ = nullptr;
    eng::Node* finger_ = nullptr;
    eng::Vec2 fingerHome_;
    // The effects' atlas pages decoded ahead, held while the layer stands.
    std::shared_ptr<std::vector<std::shared_ptr<eng::Texture2D>>> pages_ =
        std::make_shared<std::vector<std::shared_ptr<eng::Texture2D>>>();
};

}  // namespace phz
