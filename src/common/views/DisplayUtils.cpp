#include "common/views/DisplayUtils.h"

#include <algorithm>

#include "common/views/ShareStorage.h"

#include "common/config/ResConfig.h"
#include "common/controller/AttiredController.h"
#include "common/controller/ItemController.h"
#include "common/model/AttiredData.h"
#include "common/views/common/AlertClose.h"
#include "common/views/common/LoadingFrame.h"
#include "common/views/common/Toast.h"
#include "common/views/panel/getReward/CommonGetRewardPanel.h"
#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/StringUtil.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/draw/NodeCapture.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/skeleton/ArmatureDataStore.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "sdk/rn/ReactNativeUtil.h"

namespace {

constexpr const char* kTag = "DisplayUtils";

eng::Director& director() {
    return *eng::Director::getInstance();
}

std::string itemPicture(const std::string& name) {
    return std::string(ResConfig::COMMON_ITEM_PATH) + name;
}

const std::string* netImage(const Json* config) {
    if (!config) return nullptr;
    const auto it = config->find("imgURL");
    if (it == config->end() || !it->is_string()) return nullptr;
    const std::string& url = it->get_ref<const std::string&>();
    return ResManager::isNetRes(url) ? &url : nullptr;
}

// A picture still on its way (or missing) keeps the icon's place at its size.
std::unique_ptr<eng::Sprite> sized(std::unique_ptr<eng::Sprite> sprite, eng::Size size) {
    if (sprite->getContentSize().width <= 0 || sprite->getContentSize().height <= 0) sprite->setContentSize(size);
    return sprite;
}

void fitWidth(eng::Sprite& sprite, float width) {
    const float own = sprite.getContentSize().width;
    if (own > 0) sprite.setScale(width / own);
}

// The icon of an item the store did not know: the net picture, once its configuration
// arrives, lends its frames (placeholder first) to the empty icon if it still exists. The
// loader sprite rides along hidden inside the icon so its download can report back.
void fillWhenKnown(eng::Sprite& icon, int itemId, eng::Size size) {
    eng::NodeRef ref = icon.getRef();
    ItemController::getInstance().getItemConfigWithCallBack({itemId}, [ref, size](const Json& answer) {
        auto* target = static_cast<eng::Sprite*>(ref.get());
        const Json& list = answer.value("itemConfList", Json::array());
        if (!target || list.empty()) return;
        const std::string* url = netImage(&list.front());
        if (!url) return;
        ResManager::SpriteOptions options;
        options.size = size;
        options.placeholder = itemPicture("item_default.png");
        options.callback = [ref, size](eng::Sprite& loaded) {
            auto* icon = static_cast<eng::Sprite*>(ref.get());
            if (!icon || !loaded.getSpriteFrame()) return;
            icon->setSpriteFrame(loaded.getSpriteFrame());
            icon->setContentSize(size);
            fitWidth(*icon, size.width);
        };
        auto loader = ResManager::getInstance().loadSprite(*url, options);
        loader->setVisible(false);
        target->addChild(std::move(loader));
    });
}

// A plain file name: not empty, no folder separator, no "..".
bool isPictureName(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName.find("..") != std::string::npos) return false;
    return fileName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

std::function<std::string()> DisplayUtils::itemUrlBase = [] { return std::string(); };

void DisplayUtils::showToast(const std::string& text, std::optional<eng::Color3B> color, std::optional<float> seconds) {
    Toast::show(StringUtil::panelText(text), color, seconds);
}

void DisplayUtils::openAlert(const std::string& text, const std::string& okText, Callback okFn,
                             const std::string& cancelText, Callback cancelFn, bool noClose,
                             std::function<void(BasePanel&)> onCreated, bool keepAlert) {
    AlertClose::registerClass();
    const Json args = AlertClose::packArgs(
        {StringUtil::panelText(text), okText, cancelText, std::move(okFn), std::move(cancelFn), noClose, keepAlert});
    PanelManager::getInstance().createPanel(AlertClose::MODULE_PATH, std::move(onCreated), true, false, args);
}

void DisplayUtils::showLoading(const Json& textOrOptions, std::optional<float> seconds) {
    LoadingFrame::show(textOrOptions, seconds);
}

void DisplayUtils::hideLoading() {
    LoadingFrame::hide();
}

std::unique_ptr<eng::Sprite> DisplayUtils::getItemIcon(int itemId, std::optional<eng::Size> size,
                                                       const std::string& imageUrl) {
    const eng::Size iconSize = size.value_or(eng::Size{kDefaultIconSize, kDefaultIconSize});
    ResManager& res = ResManager::getInstance();
    ResManager::SpriteOptions options;
    options.size = iconSize;
    options.placeholder = itemPicture("item_default.png");
    const Json* config = ItemController::getInstance().getItemConfigByID(itemId);
    std::string url = imageUrl;
    if (const std::string* net = netImage(config)) url = *net;
    if (!url.empty())
        return sized(res.loadSprite(ResManager::isNetRes(url) ? url : itemUrlBase() + url, options), iconSize);

    const std::string packaged = itemPicture(std::to_string(itemId) + ".png");
    if (director().getService<eng::FileUtils>().isFileExist(packaged) || res.getResSize(packaged)) {
        auto sprite = sized(res.loadSprite(packaged, options), iconSize);
        fitWidth(*sprite, iconSize.width);
        return sprite;
    }
    if (config) {
        const std::string icon = itemUrlBase() + "icon_item_" + std::to_string(itemId) + ".png";
        // A local icon that is not there shows the default item picture, not an empty box.
        const bool present = ResManager::isNetRes(icon) || director().getService<eng::FileUtils>().isFileExist(icon) ||
                             res.getResSize(icon);
        return sized(res.loadSprite(present ? icon : itemPicture("item_default.png"), options), iconSize);
    }

    auto empty = std::make_unique<eng::Sprite>();
    empty->setContentSize(iconSize);
    fillWhenKnown(*empty, itemId, iconSize);
    return empty;
}

std::unique_ptr<eng::Node> DisplayUtils::getAttiredNode(const std::string& attiredId, std::optional<eng::Size> size,
                                                        bool withEffect) {
    auto node = std::make_unique<eng::Node>();
    // Records give 0 for "no cosmetic" (a player without a frame): nothing to draw, not the
    // black stand-in of a missing picture over the head.
    if (attiredId.empty() || attiredId == "0") return node;
    const AttiredController& attire = AttiredController::getInstance();
    const Json* model = attire.getAttiredResLib(attiredId);
    const AttiredData* data = attire.getAttiredData(attiredId);
    std::string image = data ? data->getImage() : std::string();
    if (image.empty() && data && model) image = model->value("url", std::string());

    const std::string skeleton = model ? model->value("skeleton", std::string()) : std::string();
    const std::string animation = model ? model->value("animation", std::string()) : std::string();
    if (withEffect && !skeleton.empty() && !animation.empty()) {
        auto effect = eng::SkeletonAnimation::create(director(), skeleton + ".json", skeleton + ".atlas");
        effect->setAnimation(0, animation, true);
        node->addChild(std::move(effect), 0, "effect");
    } else if (!image.empty()) {
        ResManager::SpriteOptions options;
        options.size = size;
        node->addChild(ResManager::getInstance().loadSprite(image, options), 0, "back");
    }
    if (image.empty()) {
        const eng::Size shade = size.value_or(eng::Size{display().width, display().height});
        auto layer = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 255}, shade.width, shade.height);
        layer->setOpacity(MASK_ALPHA);
        layer->setPosition(-shade.width / 2, -shade.height / 2);
        node->addChild(std::move(layer), 0, "back");
    }
    return node;
}

void DisplayUtils::addAvatarFrame(eng::Node& holder, const Json& frameId, float size) {
    const std::string id = frameId.is_string()   ? frameId.get<std::string>()
                           : frameId.is_number() ? std::to_string(frameId.get<int64_t>())
                                                 : std::string();
    std::unique_ptr<eng::Node> frame = getAttiredNode(id, eng::Size{size, size});
    const eng::Size box = holder.getContentSize();
    frame->setPosition(box.width / 2, box.height / 2);
    holder.addChild(std::move(frame), 1, "frame");
}

std::unique_ptr<eng::SkeletonAnimation> DisplayUtils::loadArmatureNode(const std::string& imageFile,
                                                                       const std::string& atlasFile,
                                                                       const std::string& configFile,
                                                                       const std::string& armatureName) {
    auto& store = eng::ArmatureDataStore::of(director());
    if (!store.addArmatureFileInfo(imageFile, atlasFile, configFile)) return nullptr;
    return store.createArmature(configFile, armatureName);
}

// The name comes from the caller and ends up in a file that is deleted first: only a plain
// file name, kept inside the writable directory, is taken.
std::optional<std::string> DisplayUtils::pictureFile(const std::string& fileName) {
    if (!isPictureName(fileName)) {
        printError("picture name refused: %s", fileName.c_str());
        return std::nullopt;
    }
    auto& files = director().getService<eng::FileUtils>();
    const std::string path = files.getWritablePath() + fileName;
    files.removeFile(path);
    return path;
}

// On an Android phone from level 23 the picture waits for the storage permission and goes
// into the share folder as well; a refusal ends it with the alert.
void DisplayUtils::clipScreenToImage(const std::string& fileName, PictureCallback callback) {
    const std::optional<std::string> path = pictureFile(fileName);
    if (!path) {
        if (callback) tryCall(callback, false);
        return;
    }
    ShareStorage::prepare([path = *path, fileName, callback](ShareStorage::Outcome outcome) {
        bool ok = false;
        if (outcome == ShareStorage::Outcome::REFUSED) {
            openAlert(STORAGE_REFUSED_TEXT);
        } else {
            ok = eng::NodeCapture::saveScreen(director(), path);
            if (ok && outcome == ShareStorage::Outcome::SHARE) ok = ShareStorage::copyToShare(path, fileName);
        }
        if (callback) tryCall(callback, ok);
    });
}

void DisplayUtils::clipNodeToImage(eng::Node* node, const std::string& fileName, PictureCallback callback) {
    const std::optional<std::string> path = pictureFile(fileName);
    if (!path || !node) {
        if (callback) tryCall(callback, false);
        return;
    }
    // The node may go while the phone asks for the permission.
    ShareStorage::prepare([ref = node->getRef(), path = *path, fileName, callback](ShareStorage::Outcome outcome) {
        bool ok = false;
        if (outcome == ShareStorage::Outcome::REFUSED) {
            openAlert(STORAGE_REFUSED_TEXT);
        } else if (eng::Node* shown = ref.get()) {
            ok = drawNodeTo(*shown, path);
            if (ok && outcome == ShareStorage::Outcome::SHARE) ok = ShareStorage::copyToShare(path, fileName);
        }
        if (!ok) printLog(kTag, "node picture %s not written", fileName.c_str());
        if (callback) tryCall(callback, ok);
    });
}

// Share pictures are taken again and again at the screen's size: the target, and the pixels
// read back from it, are kept from one to the next instead of making (and faulting in) their
// megabytes each time.
namespace {
eng::RenderTexture& screenTarget(eng::Renderer& renderer, int width, int height, eng::Rect area) {
    static std::unique_ptr<eng::RenderTexture> kept;
    if (!kept || !kept->isFor(renderer) || kept->pixelWidth() != width || kept->pixelHeight() != height)
        kept = std::make_unique<eng::RenderTexture>(renderer, width, height, area);
    kept->setWorldArea(area);
    return *kept;
}
}  // namespace

// The node drawn at the screen centre into a full-screen picture saved at `path`.
bool DisplayUtils::drawNodeTo(eng::Node& node, const std::string& path) {
    if (!node.getDirector()) return false;
    eng::Director& d = *node.getDirector();
    const eng::Size screen = d.getDesignSize();
    const float scale = d.getScale();
    eng::RenderTexture& target =
        screenTarget(d.getRenderer(), static_cast<int>(screen.width * scale), static_cast<int>(screen.height * scale),
                     {0, 0, screen.width, screen.height});
    if (!target.begin()) return false;
    eng::Node* parent = node.getParent();
    const eng::Vec2 home = node.getPosition();
    const eng::Vec2 centre{screen.width / 2, screen.height / 2};
    node.setPosition(parent ? parent->convertToNodeSpace(centre) : centre);
    {
        // Textures still waiting for the upload budget are in the picture too.
        eng::Renderer::UnbudgetedScope everything(d.getRenderer());
        node.visit(d.getRenderer(), parent ? parent->getNodeToWorldTransform() : eng::AffineTransform::identity());
    }
    node.setPosition(home);
    const bool ok = target.saveToFile(path);
    target.end();
    return ok;
}

void DisplayUtils::openGetRewardPanel(const Json& rewards) {
    if (!rewards.is_array()) return;
    std::vector<int> ids;
    for (const Json& reward : rewards) {
        if (reward.is_object() && reward.value("itemId", Json()).is_number_integer()) {
            ids.push_back(reward["itemId"].get<int>());
        }
    }
    ItemController::getInstance().getItemConfigWithCallBack(ids, [rewards](const Json& answer) {
        const Json args = {{"rewards", rewards}, {"itemConfList", answer.value("itemConfList", Json::array())}};
        CommonGetRewardPanel::registerClass();
        PanelManager::getInstance().createPanel(REWARD_PANEL_PATH, {}, true, false, args);
    });
}

void DisplayUtils::answerRuntime(const Json& answer) {
    if (answer.is_string()) showToast(answer.get<std::string>());
}

void DisplayUtils::openRnWebview(const std::string& address) {
    if (address.empty()) return;
    // The address may come from a server (a banner's link): the in-app view opens web pages
    // only, as the system browser does.
    if (!eng::UrlOpener::isAllowedUrl(address)) {
        const std::string scheme = address.substr(0, std::min(address.find(':'), std::size_t{16}));
        printLog("DisplayUtils", "refused to open an address in the web view (scheme \"%s\")", scheme.c_str());
        return;
    }
    ReactNativeUtil::showWebView({{{"uri", address}}, [](const Json& answer, const Json&) { answerRuntime(answer); }});
}

bool DisplayUtils::openNormalWebview(const std::string& address) {
    if (address.empty()) return false;
    return director().getService<eng::UrlOpener>().openUrl(address);
}

void DisplayUtils::openIM() {
    ResManager::getInstance().removeUnuseTextures();
    ReactNativeUtil::showIM({Json::object(), [](const Json& answer, const Json&) { answerRuntime(answer); }});
}
