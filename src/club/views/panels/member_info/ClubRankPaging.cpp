/*
 * Collects the rows of a ranking page by page under a token. Each query runs begin, then
 * fillRequest with the Ask it gave, then take with the reply and that Ask's `unchanged`; take
 * relies on the token and rows as begin left them.
 */
#include "club/views/panels/member_info/ClubRankPaging.h"

#include "club/config/ClubConsts.h"
#include "club/views/ClubViewKit.h"
#include "record/Record.h"

namespace {

// The reply's token as sent: absent (or not a text) is none, "" stays "" so that it differs
// from no token at all and replaces the rows held.
std::optional<std::string> replyToken(const Json& reply) {
    const Json& token = Record::field(reply, "token");
    if (!token.is_string()) return std::nullopt;
    return token.get<std::string>();
}

}  // namespace

ClubRankPaging::Ask ClubRankPaging::begin(const Json& condition) {
    Ask ask;
    // Without `sent_`, a first query with a null condition would equal the default and pass for a
    // repeat.
    ask.unchanged = sent_ && condition == lastCondition_;
    if (!ask.unchanged) {
        token_.reset();
        if (rule_ == Rule::PARTNER) rows_ = Json::array();
    }
    if (rule_ == Rule::RANKING && !token_) rows_ = Json::array();
    lastCondition_ = condition;
    sent_ = true;
    // The index of the last row held: 20 rows send 19, no rows send -1.
    ask.index = static_cast<int>(rows_.size()) - 1;
    ask.token = token_;
    return ask;
}

bool ClubRankPaging::take(const Json& reply, const char* rowsKey, bool unchanged) {
    const std::optional<std::string> token = replyToken(reply);
    const Json& rows = Record::field(reply, rowsKey);
    // Two absent tokens are equal too, so lists without tokens simply grow.
    if (token == token_) {
        for (const Json& row : rows.is_array() ? rows : Json::array()) rows_.push_back(row);
        return false;
    }
    // The hint is for a reader whose list is replaced while paging; a new search replaces it
    // silently.
    if (token_ && unchanged && !rows_.empty()) clubHintTableViewAllReload();
    token_ = token && !token->empty() ? token : std::nullopt;
    rows_ = rows.is_array() ? rows : Json::array();
    return true;
}

void ClubRankPaging::fillRequest(Json& body, const Ask& ask, const Json& input) {
    body["num"] = clubConsts::QUERY_NUM;
    body["index"] = ask.index;
    if (input.is_object() && input.contains("code")) body["code"] = input["code"];
    if (input.is_object() && input.contains("nickName")) body["nickName"] = input["nickName"];
    if (ask.token) body["token"] = *ask.token;
}
