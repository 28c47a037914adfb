#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "engine/core/Color3B.h"
#include "engine/core/Size.h"

namespace eng {
class Node;
class SkeletonAnimation;
class Sprite;
}  // namespace eng
class BasePanel;

// The one entry through which every screen shows toasts, alerts and the loading mask, builds
// item icons and attire visuals, saves pictures for sharing and opens the reward panel, web
// pages and the chat app. It holds no state of its own. Main thread only.
class DisplayUtils {
public:
    static constexpr float kDefaultIconSize = 150;
    static constexpr uint8_t MASK_ALPHA = 178;
    static constexpr const char* REWARD_PANEL_PATH = "common.views.panel.getReward.CommonGetRewardPanel";
    static constexpr const char* STORAGE_REFUSED_TEXT = "请开启读取外部存储权限才可以分享截图哦!";

    using PictureCallback = std::function<void(bool ok)>;
    using Callback = std::function<void()>;

    static void showToast(const std::string& text, std::optional<eng::Color3B> color = std::nullopt,
                          std::optional<float> seconds = std::nullopt);
    // A new alert panel for every call; `onCreated` gets it once it is on screen.
    static void openAlert(const std::string& text, const std::string& okText = {}, Callback okFn = {},
                          const std::string& cancelText = {}, Callback cancelFn = {}, bool noClose = false,
                          std::function<void(BasePanel&)> onCreated = {}, bool keepAlert = false);
    static void showLoading(const Json& textOrOptions = nullptr, std::optional<float> seconds = std::nullopt);
    static void hideLoading();

    // Never null. An item the store does not know yet gives an empty icon of the size that
    // fills in once its configuration (with a network picture) arrives.
    static std::unique_ptr<eng::Sprite> getItemIcon(int itemId, std::optional<eng::Size> size = std::nullopt,
                                                    const std::string& imageUrl = {});
    // The attire's skeletal effect ("effect"), else its picture ("back"), else a dark
    // translucent "back" of the size (the screen without one). An empty id gives an empty node.
    static std::unique_ptr<eng::Node> getAttiredNode(const std::string& attiredId,
                                                     std::optional<eng::Size> size = std::nullopt,
                                                     bool withEffect = true);
    // Centres the avatar frame `frameId` names (a text or a number, as player records carry
    // it; anything else gives an empty node) in `holder`, above its head picture (z-order 1),
    // `size` points square, under the name "frame".
    static void addAvatarFrame(eng::Node& holder, const Json& frameId, float size);

    // Registers the three files as one armature description with the engine's armature store
    // (once per configuration file) and makes a new armature of that name; null (logged) for
    // an unknown name or a file that cannot be read.
    static std::unique_ptr<eng::SkeletonAnimation> loadArmatureNode(const std::string& imageFile,
                                                                    const std::string& atlasFile,
                                                                    const std::string& configFile,
                                                                    const std::string& armatureName);

    // Pictures go to the writable directory under `fileName`; a name with folder parts or ".."
    // is refused (logged, callback false, nothing deleted or written). On an Android phone of
    // level 23 or above the storage permission is asked first (refused: the alert
    // STORAGE_REFUSED_TEXT and callback false) and the picture is copied into the share folder.
    static void clipScreenToImage(const std::string& fileName, PictureCallback callback);
    // The node drawn at the screen centre into a full-screen picture; false when the node is
    // gone or the picture cannot be written.
    static void clipNodeToImage(eng::Node* node, const std::string& fileName, PictureCallback callback = {});

    // Fetches the item configurations of the rewards, then opens the reward panel.
    static void openGetRewardPanel(const Json& rewards);
    // The in-app web view; like the system browser it opens only absolute http and https
    // addresses, and logs and drops any other.
    static void openRnWebview(const std::string& address);
    // Only http and https addresses reach the system browser; others are refused (logged).
    static bool openNormalWebview(const std::string& address);
    static void openIM();

    // The item picture base address of the host service ("" until it is known).
    static std::function<std::string()> itemUrlBase;

private:
    static bool drawNodeTo(eng::Node& node, const std::string& path);
    // The picture's path in the writable directory, any old file there deleted; none
    // (logged) for a name that is no plain file name.
    static std::optional<std::string> pictureFile(const std::string& fileName);
    static void answerRuntime(const Json& answer);
};
