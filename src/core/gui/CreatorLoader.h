#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/manager/ResManager.h"

namespace eng {
class Director;
class Node;
}  // namespace eng

// The one reader of layout files. A layout module path "common.layout.layout_common_toast"
// is the file "common/layout/layout_common_toast.json" on the search paths: an object with
// `nodes` (flat records, parents first, the root id 1 never listed) and `spriteFrames`.
// `load` has the textures loaded and counted by the resource manager, builds the tree into
// a new plain widget, aligns it to the safe screen edges and hands the texture list (which
// the caller releases when its view leaves the screen) and the root to the callback.
// A file once read stays read for the director's run. Main thread only.
class CreatorLoader {
public:
    // Makes the director's cache of read layouts (the core start does).
    static void createCache(eng::Director& director);

    using LoadCallback = std::function<void(std::vector<std::string> textures, std::unique_ptr<eng::Node> root)>;

    // False (logged) when the path names no readable layout: nothing is loaded or built and
    // the callback never runs. Synchronous loads have called back before returning;
    // asynchronous ones call back on a later frame once every texture finished loading.
    static bool load(const std::string& layoutPath, LoadCallback callback, std::unique_ptr<eng::Node> root = nullptr,
                     bool asyn = false, const std::vector<std::string>& extraTextures = {});

    // Has every picture the layout shows (its texture list and its records' images) decoded
    // in the background into `keep`, counting nothing (ResManager::prefetchTextures), so that
    // building it later decodes nothing. False (logged) when the path names no readable layout.
    static bool prefetch(const std::string& layoutPath, const ResManager::Prefetched& keep);
    // Those pictures: the texture list, then each record's images, through the theme hook.
    static std::vector<std::string> pictures(const Json& layout);

    // The theme hook: gives the path back unchanged.
    static std::string modifyThemeRes(const std::string& path);

    // "a.b.c" -> "a/b/c.json".
    static std::string layoutFile(const std::string& layoutPath);
    // The parsed file, or nullptr when it cannot be read or is no layout object (an error
    // line naming the layout, also in the log file).
    static std::shared_ptr<const Json> readLayout(const std::string& layoutPath);
    // The extra textures, then the file's spriteFrames, each through the theme hook, then the
    // pages of its skeletons.
    static std::vector<std::string> textureList(const Json& layout, const std::vector<std::string>& extraTextures);
    // The atlas pages of the layout's skeleton records, each once.
    static std::vector<std::string> skeletonPages(const Json& layout);
    // Builds (no texture loading) the records of `layout` into `root` (a new plain widget when
    // null) and aligns them; `source` names the file in reports.
    static std::unique_ptr<eng::Node> buildTree(eng::Director& director, const Json& layout, const std::string& source,
                                                std::unique_ptr<eng::Node> root = nullptr);
};
