/*
 * Answers creation, lookup and run-once requests from one Table that lives as a service on the
 * current director. createTable has to come first, because the other table calls fetch that
 * service and don't make it. Registration fills the maps, the create calls look a path up and run
 * its factory with the given arguments, and requireModule also records what has run.
 */
#include "core/view/ViewRegistry.h"

#include <map>
#include <set>
#include <stdexcept>

#include "core/Global.h"
#include "core/view/BaseNode.h"
#include "core/view/BasePanel.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"

namespace {

// What was registered under one director, and which of its modules already ran there.
struct Table {
    std::map<std::string, ViewRegistry::SceneFactory> scenes;
    std::map<std::string, ViewRegistry::PanelFactory> panels;
    std::map<std::string, ViewRegistry::NodeFactory> nodes;
    std::map<std::string, std::function<void()>> modules;
    std::set<std::string> done;
};

// Looked up anew on each call and never cached, so a change of director switches to that
// director's table at once.
Table& registry() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ViewRegistry needs a director");
    return director->getService<Table>();
}

}  // namespace

void ViewRegistry::createTable(eng::Director& director) {
    director.createService<Table>();
}

void ViewRegistry::registerScene(const std::string& modulePath, SceneFactory factory) {
    // Assigning through the index replaces an earlier factory for the same path, so the last
    // registration wins.
    registry().scenes[modulePath] = std::move(factory);
}

void ViewRegistry::registerPanel(const std::string& modulePath, PanelFactory factory) {
    registry().panels[modulePath] = std::move(factory);
}

void ViewRegistry::registerNode(const std::string& modulePath, NodeFactory factory) {
    registry().nodes[modulePath] = std::move(factory);
}

void ViewRegistry::registerModule(const std::string& modulePath, std::function<void()> run) {
    registry().modules[modulePath] = std::move(run);
}

std::unique_ptr<BaseScene> ViewRegistry::createScene(const std::string& modulePath, const Json& args) {
    auto it = registry().scenes.find(modulePath);
    // Both registry() calls return the same table as long as the director stays the same, which
    // keeps this comparison valid.
    if (it == registry().scenes.end()) {
        printError("no scene module %s", modulePath.c_str());
        return nullptr;
    }
    return it->second(args);
}

std::unique_ptr<BasePanel> ViewRegistry::createPanel(const std::string& modulePath, const Json& args) {
    auto it = registry().panels.find(modulePath);
    if (it == registry().panels.end()) {
        printError("no panel module %s", modulePath.c_str());
        return nullptr;
    }
    return it->second(args);
}

std::unique_ptr<BaseNode> ViewRegistry::createNode(const std::string& modulePath, const Json& args) {
    auto it = registry().nodes.find(modulePath);
    if (it == registry().nodes.end()) {
        printError("no node module %s", modulePath.c_str());
        return nullptr;
    }
    return it->second(args);
}

bool ViewRegistry::hasPanel(const std::string& modulePath) {
    // count() leaves the map alone, whereas indexing would add an empty factory and make the path
    // look registered.
    return registry().panels.count(modulePath) > 0;
}

bool ViewRegistry::hasScene(const std::string& modulePath) {
    return registry().scenes.count(modulePath) > 0;
}

bool ViewRegistry::hasNode(const std::string& modulePath) {
    return registry().nodes.count(modulePath) > 0;
}

void ViewRegistry::requireModule(const std::string& modulePath) {
    auto it = registry().modules.find(modulePath);
    if (it == registry().modules.end()) throw std::runtime_error("module '" + modulePath + "' not found");
    // The mark is set before the module runs, so modules that require each other in a circle
    // return here instead of recursing. It also stays set if the run throws.
    if (!registry().done.insert(modulePath).second) return;
    it->second();
}

std::string ViewRegistry::className(const std::string& modulePath) {
    const auto dot = modulePath.rfind('.');
    // "lobby.run" gives "run"; a path without a dot comes back whole, and one ending in a dot
    // gives an empty string.
    return dot == std::string::npos ? modulePath : modulePath.substr(dot + 1);
}
