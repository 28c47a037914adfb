#pragma once

#include <functional>

#include "core/Json.h"
#include "core/view/BaseNode.h"

// One rule set of a floor in a list: its number, the automatic mark, its name and its two
// summary lines, with delete and modify buttons (the floor settings) or a start button (the
// rule-list start dialog). Buttons tap through the list so that it still scrolls; the listener
// of a hidden button is never called. Its origin is its lower-left corner; it takes the size
// of its background, widened with the screen when asked. Main thread only.
class ClubPlayWayCustomConfigNode : public BaseNode {
public:
    using Listener = std::function<void(ClubPlayWayCustomConfigNode&)>;
    struct Props {
        int index = 1;
        Json customConfig;
        bool isStart = false;
        bool isAdapter = false;
        eng::Node* listView = nullptr;
        Listener listenerDelete;
        Listener listenerModify;
        Listener listenerStart;
    };

    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_play_way_custom_config";

    explicit ClubPlayWayCustomConfigNode(Props props);

    const Json& customConfig() const { return customConfig_; }
    eng::Node* part(const char* route) const;

private:
    void fillTexts(int index);
    void connect(const char* name, bool shown, Listener listener, eng::Node* listView);

    Json customConfig_;
};
