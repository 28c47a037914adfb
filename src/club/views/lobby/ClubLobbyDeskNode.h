#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

class ViewLayout;

// One desk of a club floor: its table (by game, seat count and whether it plays), the seated
// players with avatar, name and offline cover, the rule name and number while it waits, and
// the rule line with its rule button. The node's origin is the table's centre. A tap on the
// table or on the rule button goes to the lobby's callbacks, and only inside the visible area
// of the list that holds the desk. It follows its own desk's update and removal events while
// it is on screen. Main thread only.
class ClubLobbyDeskNode : public BaseNode {
public:
    using Listener = std::function<void(ClubLobbyDeskNode&)>;

    static constexpr const char* LAYOUT_PREFIX = "club.layout.layout_club_lobby_desk_";
    static constexpr float HEAD_SIZE = 54;
    static constexpr int NAME_LENGTH = 5;

    // `customConfig` is the floor's rule set of the desk's `configId`, null when it is gone;
    // `parent` is the list whose visible area bounds the taps.
    ClubLobbyDeskNode(const Json& deskInfo, const Json* customConfig, eng::Node* parent, Listener ruleListener,
                      Listener deskListener);
    ~ClubLobbyDeskNode() override;

    void updateDeskInfo(const Json& deskInfo);
    // Shows another desk in this view, as a list does with a view it scrolled out: its rule set
    // and the callbacks are set anew and the view is shown again.
    void reuse(const Json& deskInfo, const Json* customConfig, Listener ruleListener, Listener deskListener);
    const Json& deskInfo() const { return deskInfo_; }
    const Json* customConfig() const { return customConfig_ ? &*customConfig_ : nullptr; }
    // The desk's current layout and its named parts.
    eng::Node* node() const { return node_.get(); }
    eng::Node* part(const std::string& route) const;
    bool isRemoved() const { return !ruleListener_ && !deskListener_ && !isVisible(); }

    // The layout's seat count: 2, 3 or 4; other counts take the nearest of these.
    static int layoutSeats(const Json& deskInfo);
    // The table picture: the in-play one first, then by game; a game without pictures of its
    // own is drawn with the Paohuzi tables.
    static std::string deskPicture(const Json& deskInfo);
    // The player sitting at seat `seat` (0-based): the last of the list that names it; null.
    static const Json* playerAt(const Json& deskInfo, int seat);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    // False when the layout of that seat count is there already: a redraw then refills it.
    bool loadDeskLayout(int seats);
    void fillTexts();
    void connectTaps();
    void fillSeats(int seats);
    void fillSeat(eng::Node& head, const Json& player);
    void removeFromList();
    bool isOwnDesk(const Json& event) const;

    Json deskInfo_;
    std::optional<Json> customConfig_;
    eng::NodeRef parent_;
    Listener ruleListener_;
    Listener deskListener_;
    eng::NodeRef node_;
    std::unique_ptr<ViewLayout> layout_;
    int layoutSeats_ = 0;
};
