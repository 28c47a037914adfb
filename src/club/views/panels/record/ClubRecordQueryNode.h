#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"

namespace eng {
class TableView;
}

// One page of the club's record screen: a day's finished rooms of the club or of one floor,
// twenty at a time, narrowed by game, room number and player, each new page appended by a
// drag past the list's end. Search is enabled by the first change of a filter and stays so.
// A typed playback code plays that replay. Opened for a member, it starts on that member's
// user code. Replies that come after the page has gone change nothing. Main thread only.
class ClubRecordQueryNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_record_query";
    static constexpr const char* BAD_PLAYBACK_CODE = "输入格式不正确";

    struct Condition {
        int64_t time = 0;
        std::string game;
        std::string code;
        std::string nickname;
        Json id;
        Json playWayId;
    };

    // {club, playWay (absent on the whole club's page), gameFlags, userCode (absent unless
    // opened for a member)}.
    explicit ClubRecordQueryNode(const Json& params);

    void changeTime(int64_t dayStart);
    void changeGameFlags(const std::string& game);
    void changeCode(const std::string& code);
    void changeNameAndId(const std::string& text);
    void setHeadlineWithCondition();
    // A new search (`first`) empties the held rows and asks from the start; otherwise the
    // next page behind the rows held.
    void sendGetRecords(bool first);
    void sendGetRecrodsWithFirst();
    void sendGetRecordsWithBackward();
    std::vector<std::string> getQueryGames() const;
    std::string getAllGameNamesString() const;
    void disableSearchButton();
    void enableSearchButton();
    void playPlaybackCode();
    // A reply's records behind the rows held, in order, and the table reloaded in place.
    void appendRecords(const Json& records);

    // The request body of the condition as it stands, `skip` = the rows held.
    Json requestBody() const;
    const Condition& condition() const { return condition_; }
    bool isModified() const { return modified_; }
    const std::vector<Json>& records() const { return records_; }
    eng::TableView* table() const;
    eng::Node* part(const std::string& route) const;

protected:
    void onLoad() override;

private:
    Json clubId() const;
    void buildTable();
    void connectControls();
    void changed();
    void onRecords(const Json& reply);
    void reloadTable();
    void showRecordReplays(const Json& record) const;

    Json club_;
    Json playWay_;
    Json gameFlags_;
    Condition condition_;
    bool modified_ = false;
    std::vector<Json> records_;
    eng::NodeRef table_;
};
