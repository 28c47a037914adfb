#pragma once

#include <string>
#include <vector>

#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/manager/ViewTestBed.h"
#include "core/view/BasePanel.h"
#include "core/view/BaseScene.h"

// Scenes and panels that count their hooks, registered under test module paths.
class CountingScene : public BaseScene {
public:
    using BaseScene::BaseScene;
    int loads = 0, destroys = 0, lv1Hidden = 0, lv1Shown = 0;
    void hideLv1UI() override { ++lv1Hidden; }
    void showLv1UI() override { ++lv1Shown; }

protected:
    void onLoad() override { ++loads; }
    void onDestroy() override { ++destroys; }
};

class CountingPanel : public BasePanel {
public:
    using BasePanel::BasePanel;
    int loads = 0;

protected:
    void onLoad() override { ++loads; }
};

// Records the names of the events it hears, in order.
class EventLog {
public:
    explicit EventLog(const std::vector<std::string>& names) {
        for (const auto& n : names) {
            EventUtils::registeEventListener(tag_, n, [this, n](Json& e) {
                seen.push_back(n);
                last = e.contains("data") ? e["data"] : Json();
            });
        }
    }
    ~EventLog() { EventUtils::removeAllListeners(tag_); }
    std::vector<std::string> seen;
    Json last;

private:
    std::string tag_ = "EVENT_LOG_" + std::to_string(reinterpret_cast<uintptr_t>(this));
};

// A test bed with the scene manager built on its scene and the test classes registered:
// scenes "t.scene.SceneA", "t.scene.SceneB", "t.scene.BgB" (with a picture), panels
// "t.panel.Page" (level 1), "t.panel.Dialog" (level 2, shadow close, with a layout) and
// "t.panel.Slow" (level 2, its layout decodes a picture) and "t.panel.Alert" (level 2, not a
// singleton).
class ScreenTestBed : public ViewTestBed {
public:
    static constexpr const char* kBoxLayout = "t.layout.layout_box";
    // With a picture to decode, so an asynchronous load ends on a later frame.
    static constexpr const char* kPictureLayout = "t.layout.layout_picture";

    ScreenTestBed() {
        writeLayout(
            kBoxLayout,
            Json::array({Json{
                {"type", "Node"}, {"id", 2}, {"parent", 1}, {"name", "box"}, {"size", {{"w", 200}, {"h", 200}}}}}));
        writeLayout(kPictureLayout,
                    Json::array({Json{
                        {"type", "Sprite"}, {"id", 2}, {"parent", 1}, {"name", "bg"}, {"url", "common/demo/bg.jpg"}}}),
                    Json::array({"common/demo/bg.jpg"}));
        for (const char* name : {"SceneA", "SceneB", "BgB", "Broken"}) {
            const std::string cls = name;
            const std::string layout = cls == "BgB" ? kPictureLayout : cls == "Broken" ? "t.layout.layout_none" : "";
            SceneManager::createSceneClass(
                "t.scene." + cls, [cls, layout](const Json&) { return std::make_unique<CountingScene>(cls, layout); });
        }
        PanelManager::createPanelClass(
            "t.panel.Page", [](const Json&) { return std::make_unique<CountingPanel>("Page", PanelOptions{}); });
        PanelManager::createPanelClass(
            "t.panel.Page2", [](const Json&) { return std::make_unique<CountingPanel>("Page2", PanelOptions{}); });
        PanelManager::createPanelClass("t.panel.Dialog", [](const Json&) {
            PanelOptions o;
            o.layoutPath = kBoxLayout;
            o.panelType = PanelManager::PANEL_TYPE_LV_2;
            o.shadowClose = true;
            return std::make_unique<CountingPanel>("Dialog", o);
        });
        PanelManager::createPanelClass("t.panel.Slow", [](const Json&) {
            PanelOptions o;
            o.layoutPath = kPictureLayout;
            o.panelType = PanelManager::PANEL_TYPE_LV_2;
            return std::make_unique<CountingPanel>("Slow", o);
        });
        PanelManager::createPanelClass("t.panel.Alert", [](const Json&) {
            PanelOptions o;
            o.panelType = PanelManager::PANEL_TYPE_LV_2;
            o.singleton = false;
            return std::make_unique<CountingPanel>("Alert", o);
        });
        scenes().init(&scene(), Json::object());
    }

    SceneManager& scenes() { return SceneManager::getInstance(); }
    PanelManager& panels() { return PanelManager::getInstance(); }
    void frames(int n = 3) { headless().stepFrames(n); }
    // Enters a scene synchronously and runs a frame.
    CountingScene* enter(const std::string& cls, bool keepPanels = false) {
        scenes().enterScene("t.scene." + cls, {}, false, keepPanels);
        frames(1);
        return dynamic_cast<CountingScene*>(scenes().getRunScene());
    }
    CountingPanel* open(const std::string& cls, bool asyn = false, bool forceNew = false) {
        auto* p = dynamic_cast<CountingPanel*>(panels().createPanel("t.panel." + cls, {}, asyn, forceNew));
        frames(2);
        return p;
    }
};
