/*
 * Builds one leader board by looking it up in the given matches under the game name joined to the
 * rank type, so "phz" and 1 read the key "phz1". A missing or malformed board becomes an empty
 * one, and generated rows are appended when the board asks for them.
 */
#include "peer/PeerRankBoards.h"

namespace peer {

namespace {

constexpr int kMostRows = 500;
constexpr int kTopScore = 2000;
const char* const kCities[] = {"长沙 岳麓区", "株洲 天元区", "湘潭 雨湖区", "衡阳 蒸湘区"};
// A round result's cards, as the table draws a best hand.
constexpr const char* kGoodHand = R"({"handCards":[[1,2,3],[11,12,13],[4,4,14]],"deskCards":[],"huCard":2})";
constexpr const char* kBadHand = "{cards:";

}  // namespace

// Counting starts after the rows already listed, so those keep their places; with 3 named rows and
// 5 wanted, only places 4 and 5 are made. Place 10 scores 2000 - 150 = 1850, and from place 134 on
// the score stays at 0.
void PeerRankBoards::fill(Json& board, int rows) {
    Json& list = board["rankInfos"];
    if (!list.is_array()) list = Json::array();
    for (int place = static_cast<int>(list.size()) + 1; place <= std::min(rows, kMostRows); ++place) {
        list.push_back({{"rankInfo",
                         {{"nickName", "牌友" + std::to_string(place)},
                          {"abilityScore", std::max(0, kTopScore - place * 15)},
                          {"rank", place},
                          {"location", kCities[place % 4]}}},
                        {"cardsInfo", place % 5 == 0 ? kBadHand : kGoodHand}});
    }
}

Json PeerRankBoards::board(const Json& matches, const std::string& game, int rankType) {
    const Json boards = matches.is_object() ? matches.value("boards", Json::object()) : Json::object();
    const std::string key = game + std::to_string(rankType);
    Json board = boards.is_object() && boards.contains(key) ? boards[key] : Json{{"rankInfos", Json::array()}};
    if (!board.is_object()) board = Json{{"rankInfos", Json::array()}};
    if (const Json rows = board.value("fillRows", Json()); rows.is_number_integer()) {
        fill(board, rows.get<int>());
        // The fill request is for this class alone, so it leaves the copy before the board is
        // sent.
        board.erase("fillRows");
    }
    board["game"] = game;
    board["rankType"] = rankType;
    return board;
}

}  // namespace peer
