#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}
class BaseScene;
class BasePanel;
class BaseNode;

// Scenes, backgrounds and panels are created by module path, and start modules ("common.run",
// "lobby.run") are required by module path: this is the one table that maps those paths to
// code. The table and which modules already ran are kept per director (the core start makes
// them), so every test director starts fresh; without a director every call throws
// std::logic_error. Main thread only.
class ViewRegistry {
public:
    static void createTable(eng::Director& director);

    // `args` are the further arguments of enterScene / createPanel.
    using SceneFactory = std::function<std::unique_ptr<BaseScene>(const Json& args)>;
    using PanelFactory = std::function<std::unique_ptr<BasePanel>(const Json& args)>;
    // Node classes made by path: the layers a scene adds by module path.
    using NodeFactory = std::function<std::unique_ptr<BaseNode>(const Json& args)>;

    static void registerScene(const std::string& modulePath, SceneFactory factory);
    static void registerPanel(const std::string& modulePath, PanelFactory factory);
    static void registerNode(const std::string& modulePath, NodeFactory factory);
    static void registerModule(const std::string& modulePath, std::function<void()> run);

    // nullptr (logged) for a path nothing registered.
    static std::unique_ptr<BaseScene> createScene(const std::string& modulePath, const Json& args = nullptr);
    static std::unique_ptr<BasePanel> createPanel(const std::string& modulePath, const Json& args = nullptr);
    static bool hasPanel(const std::string& modulePath);
    static bool hasScene(const std::string& modulePath);
    static bool hasNode(const std::string& modulePath);
    // nullptr (logged) for a path nothing registered.
    static std::unique_ptr<BaseNode> createNode(const std::string& modulePath, const Json& args = nullptr);
    // Runs the module the first time it is required under the current director; throws
    // std::runtime_error for a path nothing registered.
    static void requireModule(const std::string& modulePath);

    // The last component of a module path: the class name of what it creates.
    static std::string className(const std::string& modulePath);
};
