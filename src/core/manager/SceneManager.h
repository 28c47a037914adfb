#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/NodeRef.h"

namespace eng {
class Director;
class Node;
}  // namespace eng
class BaseScene;

// Places what the system calls scenes into the one engine scene: a root at the screen centre
// holding ten layers (background, scene, level-1 panels, marquee, level-2 panels, tutorial,
// loading, exit alert, toast, announcement) and a swallow layer above them that stops every
// touch while a switch is under way. Switches scenes with their (asynchronous) creation, keeps
// the back-key switch and mask, the orientation, the 3D flag and the safe area.
// One per director, made by the core start; a second instance on it throws "SceneManager is
// single instance". Main thread only.
class SceneManager : public Service<SceneManager> {
public:
    using EnterCallback = std::function<void(BaseScene* scene, BaseScene* bg)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static void createSceneClass(const std::string& modulePath, ViewRegistry::SceneFactory factory);

    // Without a node: logs "Scene not run" and does nothing.
    void init(eng::Node* mainScene, const Json& viewConfig = Json::object());
    // Asserts "scene and ui is nil" for an empty scene path. A request while another switch
    // prepares is dropped. The old pair stays until both new widgets are loaded. A scene or
    // background whose module is unknown, or whose construction or synchronous load throws,
    // ends the switch at once (the error reported, touches released, the old pair running).
    void enterScene(const std::string& scenePath, const std::string& bgPath = {}, bool asyn = true,
                    bool keepPanels = false, EnterCallback callback = {}, const Json& args = nullptr);

    BaseScene* getRunScene() const;
    BaseScene* getRunSceneBg() const;
    eng::Node* getRoot() const { return root_.get(); }
    eng::Node* getBgLayer() const { return layers_[0].get(); }
    eng::Node* getSceneLayer() const { return layers_[1].get(); }
    eng::Node* getPanelV1Node() const { return layers_[2].get(); }
    eng::Node* getBroadUI() const { return layers_[3].get(); }
    eng::Node* getPanelV2Node() const { return layers_[4].get(); }
    eng::Node* getTutorialNode() const { return layers_[5].get(); }
    eng::Node* getLoadingNode() const { return layers_[6].get(); }
    eng::Node* getExitAlertNode() const { return layers_[7].get(); }
    eng::Node* getWindNode() const { return layers_[8].get(); }
    eng::Node* getAnounncementNode() const { return layers_[9].get(); }

    void setSwallow(bool on) { swallow_ = on; }
    bool isSwallow() const { return swallow_; }
    bool isPreparing() const { return preparing_; }

    void addMaskKeyBackScene(const std::string& clsName);
    void removeMaskKeyBackScene(const std::string& clsName);
    const std::map<std::string, int>& getMaskKeyBackMaps() const { return maskKeyBack_; }
    void setBackKeyEnable(bool on) { backKeyEnable_ = on; }
    bool isBackKeyEnable() const { return backKeyEnable_; }

    void open3DMode(bool on);
    bool is3DMode() const { return open3D_; }

    void portrait(std::function<void()> callback = {});
    void landscape(std::function<void()> callback = {});
    const std::string& getOrientation() const { return orientation_; }

    void updateSafeArea();
    // After the screen changed size: the root back at the centre, the swallow layer over
    // the whole screen (both from the screen metrics, recomputed before).
    void onScreenResized();
    void sceneMoveToLeft();
    void sceneMoveToCenter();

private:
    struct Switch {
        std::string sceneName, bgName;
        bool hasBg = false;
        bool keepPanels = false;
        EnterCallback callback;
        std::unique_ptr<BaseScene> scene, bg;
        bool sceneReady = false, bgReady = false;
    };

    void buildLayers(eng::Node& mainScene);
    void setUpCamera(eng::Node& node);
    void onLoaded(BaseScene& widget, bool isBg);
    void completeSwitch();
    void abortSwitch(const std::string& why);
    void overrideDirectorRestart();
    void turn(const std::string& orientation, std::function<void()> callback);
    std::unique_ptr<BaseScene> take(BaseScene& widget);

    eng::NodeRef mainScene_, root_, swallowLayer_;
    eng::NodeRef layers_[10];
    eng::NodeRef runScene_, runBg_;
    std::unique_ptr<Switch> switch_;
    bool swallow_ = false;
    bool preparing_ = false;
    bool open3D_ = false;
    bool backKeyEnable_ = true;
    std::map<std::string, int> maskKeyBack_;
    std::string orientation_ = "landscape";
    int cameraFlag_ = 0;  // 0: the layer draws with the default camera
    // The director whose restart this manager replaced (once per run).
    eng::Director* restartOwner_ = nullptr;
};
