#pragma once

#include <optional>
#include <string>

#include "core/Json.h"

// The paging of the club's ranking lists: rows come twenty at a time under a token the server
// issues, and a next page answered under another token means the ranking changed, so the list
// starts again from the reply's rows. The ranking drops its rows whenever it holds no token;
// the partner pages only when the query's condition changed, and without a token they page by
// the index alone. Main thread only.
class ClubRankPaging {
public:
    enum class Rule { RANKING, PARTNER };
    // What one query sends, and whether its condition was the one of the query before.
    struct Ask {
        int index = -1;
        std::optional<std::string> token;
        bool unchanged = false;
    };

    explicit ClubRankPaging(Rule rule) : rule_(rule) {}

    // Starts a query of `condition`: drops the token and rows as the rule says.
    Ask begin(const Json& condition);
    // A successful reply carrying its rows under `rowsKey`. True when the rows held were
    // replaced (the table then shows its first row), false when the reply's rows were appended.
    bool take(const Json& reply, const char* rowsKey, bool unchanged);
    void dropToken() { token_.reset(); }
    // The query's paging and search fields: `num`, `index`, the held token, and the search's
    // `code` and `nickName` where set.
    static void fillRequest(Json& body, const Ask& ask, const Json& input);

    const Json& rows() const { return rows_; }
    const std::optional<std::string>& token() const { return token_; }

private:
    Rule rule_;
    bool sent_ = false;
    Json lastCondition_;
    std::optional<std::string> token_;
    Json rows_ = Json::array();
};
