#include "core/gui/CreatorLoader.h"

#include <algorithm>
#include <map>

#include "core/Global.h"
#include "core/gui/CreatorBuilder.h"
#include "core/manager/ResManager.h"
#include "core/message/JsonText.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Widget.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"

namespace {

// The layouts read under one director, by layout path: each director reads through its own
// files (a test's file world is its own).
struct LoadedLayouts {
    std::map<std::string, std::shared_ptr<const Json>> byPath;
};

std::map<std::string, std::shared_ptr<const Json>>& loadedLayouts(eng::Director& director) {
    return director.getService<LoadedLayouts>().byPath;
}

// A screen whose layout cannot be read shows nothing: the line goes to the log file as well,
// so that a report from the field names the file.
void layoutError(const std::string& text) {
    releasePrint("[ERROR] " + text);
}

}  // namespace

std::string CreatorLoader::modifyThemeRes(const std::string& path) {
    return path;
}

void CreatorLoader::createCache(eng::Director& director) {
    director.createService<LoadedLayouts>();
}

std::string CreatorLoader::layoutFile(const std::string& layoutPath) {
    std::string file = layoutPath;
    for (char& c : file) {
        if (c == '.') c = '/';
    }
    return file + ".json";
}

std::shared_ptr<const Json> CreatorLoader::readLayout(const std::string& layoutPath) {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return nullptr;
    auto& loaded = loadedLayouts(*director);
    if (auto it = loaded.find(layoutPath); it != loaded.end()) return it->second;
    const std::string file = layoutFile(layoutPath);
    const auto content = director->getService<eng::FileUtils>().getStringFromFile(file);
    if (!content) {
        layoutError(formatString("layout %s: cannot read %s", layoutPath.c_str(), file.c_str()));
        return nullptr;
    }
    Json doc = JsonText::parse(*content);
    if (!doc.is_object() || (doc.contains("nodes") && !doc["nodes"].is_array())) {
        layoutError(formatString("layout %s: %s is no layout object", layoutPath.c_str(), file.c_str()));
        return nullptr;
    }
    auto layout = std::make_shared<const Json>(std::move(doc));
    loaded[layoutPath] = layout;
    return layout;
}

std::vector<std::string> CreatorLoader::textureList(const Json& layout, const std::vector<std::string>& extraTextures) {
    std::vector<std::string> list;
    for (const auto& t : extraTextures) list.push_back(modifyThemeRes(t));
    if (auto frames = layout.find("spriteFrames"); frames != layout.end() && frames->is_array()) {
        for (const auto& f : *frames) {
            if (f.is_string()) list.push_back(modifyThemeRes(f.get<std::string>()));
        }
    }
    for (const std::string& page : skeletonPages(layout)) list.push_back(page);
    return list;
}

// A skeleton decodes the pages of its atlas when it is made, in the frame the tree is built:
// named with the layout's textures, they are decoded with them (on the decode worker for a
// screen loaded in the background) and held while the screen is.
std::vector<std::string> CreatorLoader::skeletonPages(const Json& layout) {
    std::vector<std::string> pages;
    eng::Director* director = eng::Director::getInstance();
    auto nodes = layout.find("nodes");
    if (!director || nodes == layout.end() || !nodes->is_array()) return pages;
    for (const Json& r : *nodes) {
        if (!r.is_object() || r.value("type", std::string()) != "Skeleton") continue;
        const auto url = r.find("url");
        if (url == r.end() || !url->is_string()) continue;
        if (const auto base = CreatorBuilder::skeletonBase(url->get<std::string>())) {
            for (std::string& page : eng::SkeletonAnimation::pagesOf(*director, *base + ".atlas"))
                if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(std::move(page));
        }
    }
    return pages;
}

std::vector<std::string> CreatorLoader::pictures(const Json& layout) {
    std::vector<std::string> list = textureList(layout, {});
    auto nodes = layout.find("nodes");
    if (nodes == layout.end() || !nodes->is_array()) return list;
    // The image fields of the kinds the builder makes; a skeleton's or particle's `url` names
    // its description, not a picture.
    static const char* const kImageFields[] = {"url", "normal", "press", "disable", "cross", "bar"};
    for (const Json& r : *nodes) {
        if (!r.is_object()) continue;
        const std::string type = r.value("type", std::string());
        if (type == "Skeleton" || type == "ParticleSystem") continue;
        for (const char* key : kImageFields) {
            auto it = r.find(key);
            if (it != r.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
                list.push_back(modifyThemeRes(it->get<std::string>()));
        }
    }
    return list;
}

bool CreatorLoader::prefetch(const std::string& layoutPath, const ResManager::Prefetched& keep) {
    auto layout = readLayout(layoutPath);
    if (!layout || !eng::Director::getInstance()) return false;
    ResManager::getInstance().prefetchTextures(pictures(*layout), keep);
    return true;
}

std::unique_ptr<eng::Node> CreatorLoader::buildTree(eng::Director& director, const Json& layout,
                                                    const std::string& source, std::unique_ptr<eng::Node> root) {
    if (!root) root = std::make_unique<eng::Widget>();
    static const Json kNoNodes = Json::array();
    auto nodes = layout.find("nodes");
    CreatorBuilder(director, source).build(nodes == layout.end() ? kNoNodes : *nodes, *root);
    return root;
}

bool CreatorLoader::load(const std::string& layoutPath, LoadCallback callback, std::unique_ptr<eng::Node> root,
                         bool asyn, const std::vector<std::string>& extraTextures) {
    printLog("CreatorLoader", "load creator file:%s", layoutPath.c_str());
    auto layout = readLayout(layoutPath);
    eng::Director* director = eng::Director::getInstance();
    if (!layout || !director) return false;
    auto textures = textureList(*layout, extraTextures);
    const std::string source = layoutFile(layoutPath);
    if (!asyn) {
        ResManager::getInstance().loadTextures(textures);
        auto tree = buildTree(*director, *layout, source, std::move(root));
        if (callback) callback(std::move(textures), std::move(tree));
        return true;
    }
    // The root travels with the completion; shared because std::function must be copyable.
    auto pendingRoot = std::make_shared<std::unique_ptr<eng::Node>>(std::move(root));
    ResManager::getInstance().asynLoadTextures(
        textures, [layout, textures, source, pendingRoot, callback = std::move(callback)]() mutable {
            tryCall([&] {
                eng::Director* d = eng::Director::getInstance();
                if (!d) return;
                auto tree = buildTree(*d, *layout, source, std::move(*pendingRoot));
                if (callback) callback(std::move(textures), std::move(tree));
            });
        });
    return true;
}
