/*
 * Checks the handler that answers rules questions written as JSON, one request to a line. The
 * tests go in by two ways: handleLine takes one request and returns its answer as text, and run
 * reads a whole stream, writes one answer line for each request and returns how many failed. A bad
 * request gets an answer with "ok" false and a message, and the same handler goes on with the next
 * line. An "id" in a request comes back in its answer, which lets a caller match the two.
 */
#include "phz-rules/RulesRequestHandler.h"

#include <gtest/gtest.h>

#include <sstream>

namespace phz::tool {
namespace {

using nlohmann::json;

// The parse throws on an answer that is not JSON, and that fails the test.
json ask(RulesRequestHandler& h, const std::string& line) {
    return json::parse(h.handleLine(line));
}

// Gives lists within lists, for example "[[[]]]" for 3. The depth must be at least 1 to be valid
// JSON.
std::string nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST(RulesRequestHandler, AnswersEveryOperation) {
    RulesRequestHandler h;
    EXPECT_EQ(ask(h, R"({"op":"getCardType","cards":[20,12,17]})")["cardType"], 3);
    EXPECT_EQ(ask(h, R"({"op":"getCardsHuCount","cards":[18,18,18],"decisionType":5})")["huCount"], 3);

    const json columns =
        ask(h, R"({"op":"updateCards","cards":[9,9,9,9,4,4,4,15,15,5,2,2,1,3,7,10,14,18,19,20]})")["columns"];
    // All twenty cards come back, in nine columns of which the last is empty. Column [5,15,15]
    // shows that a card and the one ten above it can stand together.
    EXPECT_EQ(columns, json::parse("[[9,9,9,9],[4,4,4],[5,15,15],[20,19,18],[2,2],[10,7],[3,1],[14],[]]"));

    const json eat = ask(h, R"({"op":"getEatCards","cards":[1,3,4,12,12],"card":2})");
    // The called card 2 leads each group: with 1 and 3, with 3 and 4, or with the two 12s.
    EXPECT_EQ(
        eat["eatCards"],
        json::parse(R"([{"eat":[2,1,3],"xiahuo":[]},{"eat":[2,3,4],"xiahuo":[]},{"eat":[2,12,12],"xiahuo":[]}])"));
    // The hand has 6 and 7 to go with the 5 but also three 5s, and nothing can be eaten. That
    // answer is null, not an empty list.
    EXPECT_TRUE(ask(h, R"({"op":"getEatCards","cards":[5,5,5,6,7],"card":5})")["eatCards"].is_null());

    const json ting = ask(h, R"({"op":"checkTing","hand":[11,12,13,15,15],"line":10,"id":"a1",
      "mingTangs":[{"type":5,"name":"乌胡","baseScore":6,"accumulate":false},{"type":3,"name":"点胡","baseScore":4}]})");
    EXPECT_EQ(ting["id"], "a1");
    ASSERT_EQ(ting["entries"].size(), 1u);
    const json& e = ting["entries"][0];
    EXPECT_EQ(e["tingCard"], 15);
    EXPECT_EQ(e["huXi"], 12);
    EXPECT_EQ(e["changeHuXi"], 6);
    EXPECT_EQ(e["huType"], "only_zimo");
    // Two patterns were asked about and only the one that holds is listed, with its baseScore as
    // the score.
    EXPECT_EQ(e["mingTangs"], json::parse(R"([{"score":4,"name":"点胡"}])"));
    // The waited-for 15 is already counted in: it joins the pair from the hand.
    EXPECT_EQ(e["cards"]["handCards"], json::parse("[[11,12,13],[15,15,15]]"));

    const json put = ask(h, R"({"op":"checkTingForPutCard","hand":[9,7],"front":[[8,8,8,8],[18,18,18],[12,13,14]],
      "back":[[1,1,1,1]],"line":10})");
    // Either of the two cards can be put down, leaving a wait on the other.
    ASSERT_EQ(put["putCards"].size(), 2u);
    EXPECT_EQ(put["putCards"][0]["putCard"], 7);
    EXPECT_EQ(put["putCards"][0]["entries"][0]["tingCard"], 9);
    EXPECT_EQ(put["putCards"][0]["entries"][0]["huXi"], 18);
    EXPECT_FALSE(put["putCards"][0]["entries"][0].contains("changeHuXi"));
}

TEST(RulesRequestHandler, BadLinesGetAnErrorAndTheDriverGoesOn) {
    RulesRequestHandler h;
    // Each line is paired with a piece of the message it must get. The limit of four equal cards
    // spans the whole request: two 5s in hand and three in "back" make five, and a called 4 counts
    // with the four in hand. 18446744073709551615 still fits 64 unsigned bits and is out of range,
    // while 18446744073709551617 does not fit, is read as a floating-point number and so is not an
    // integer.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json at all", "not JSON"},
        {"[1,2,3]", "JSON object"},
        {R"({"cards":[1]})", "\"op\""},
        {R"({"op":"shuffle"})", "unknown op"},
        {R"({"op":"getCardType","cards":[21]})", "outside 0 to 20"},
        {R"({"op":"getCardType","cards":[-1]})", "outside 0 to 20"},
        {R"({"op":"getCardType","cards":[1.5]})", "not an integer"},
        {R"({"op":"updateCards","cards":[5,5,5,5,5]})", "more than four"},
        {R"({"op":"checkTing","hand":[5,5],"back":[[5,5,5]]})", "more than four"},
        {R"({"op":"getEatCards","cards":[4,4,4,4],"card":4})", "more than four"},
        {R"({"op":"checkTing","hand":[0,1]})", "hidden card"},
        {R"({"op":"checkTing","hand":[1],"front":[[1,2,3,4,5]]})", "1 to 4 cards"},
        {R"({"op":"getCardsHuCount","cards":[1,1,1]})", "decisionType"},
        {R"({"op":"checkTing","hand":"1,2"})", "list of cards"},
        // Integers that do not fit are refused, never truncated (4294967301 would read as 5).
        {R"({"op":"getCardsHuCount","cards":[8,8,8],"decisionType":4294967301})", "out of range"},
        {R"({"op":"getCardsHuCount","cards":[8,8,8],"decisionType":-2147483649})", "out of range"},
        {R"({"op":"checkTing","hand":[1],"line":18446744073709551615})", "out of range"},
        {R"({"op":"getCardType","cards":[18446744073709551617]})", "not an integer"},
        {R"({"op":"getCardType","cards":[4294967297]})", "card value 4294967297 is outside"},
        {R"({"op":"checkTing","hand":[1],"mingTangs":[{"type":4294967301}]})", "out of range"},
        {R"({"op":"checkTing","hand":[1],"mingTangs":[{"baseScore":"2"}]})", "\"baseScore\" must be an integer"},
        {R"({"op":"checkTing","hand":[1],"mingTangs":[{"name":5}]})", "\"name\" must be a text"},
        {R"({"op":"checkTing","hand":[1],"mingTangs":[3]})", "must be an object"},
        // Deep nesting is refused while the line is read: echoing such an "id" would overflow
        // the stack.
        {R"({"op":"getCardType","cards":[1],"id":)" + nested(80000) + "}", "deeper than 64 levels"},
        {nested(1000000), "deeper than 64 levels"},
    };
    std::string input;
    for (const auto& [line, message] : cases) {
        const json answer = ask(h, line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
        EXPECT_NE(answer["error"].get<std::string>().find(message), std::string::npos)
            << line << " -> " << answer.dump();
        // The same lines are gathered to go through `run` in one stream afterwards.
        input += line + "\n";
    }
    input += R"({"op":"getCardType","cards":[3,3],"id":7})"
             "\n";
    std::istringstream in(input);
    std::ostringstream out;
    // The return value counts the failed requests, so the good last one is not in it.
    EXPECT_EQ(h.run(in, out), static_cast<int>(cases.size()));
    std::istringstream answers(out.str());
    std::string last;
    int lines = 0;
    for (std::string l; std::getline(answers, l); ++lines) last = l;
    // One line for each request, the good one included; an error message with a line break in it
    // would upset this count.
    EXPECT_EQ(lines, static_cast<int>(cases.size()) + 1);
    EXPECT_EQ(json::parse(last), json::parse(R"({"ok":true,"cardType":2,"id":7})"));
}

TEST(RulesRequestHandler, AnIdJustWithinTheDepthBoundIsEchoed) {
    RulesRequestHandler h;
    // The request object is a level of its own, so with a bound of 64 the id may have 63.
    const std::string id = nested(RulesRequestHandler::kMaxDepth - 1);
    const json answer = ask(h, R"({"op":"getCardType","cards":[3,3],"id":)" + id + "}");
    EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump().substr(0, 200);
    EXPECT_EQ(answer["id"], json::parse(id));
}

// A long list of patterns is read whole and in one pass (the library's filtering reader took
// the square of its length: 200,000 entries took seconds); every entry it finds is answered.
TEST(RulesRequestHandler, ALongPatternListIsReadWhole) {
    RulesRequestHandler h;
    json request = json::parse(R"({"op":"checkTing","hand":[11,12,13,15,15],"line":10})");
    json& patterns = request["mingTangs"];
    constexpr int kPatterns = 100000;
    for (int i = 0; i < kPatterns; ++i)
        patterns.push_back({{"type", i % 2 == 0 ? 3 : 5}, {"name", "p" + std::to_string(i)}, {"baseScore", 1}});
    const json answer = ask(h, request.dump());
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump().substr(0, 200);
    ASSERT_EQ(answer["entries"].size(), 1u);
    const json& found = answer["entries"][0]["mingTangs"];
    ASSERT_EQ(found.size(), static_cast<size_t>(kPatterns / 2)) << "every second pattern (点胡) holds";
    // The last even index is 99998, so the list was read to its end and kept its order.
    EXPECT_EQ(found.back()["name"], "p" + std::to_string(kPatterns - 2));
}

// Blank lines are skipped without an answer, as the help says, so answers stay in step with
// the requests that were sent.
TEST(RulesRequestHandler, BlankLinesAreSkipped) {
    RulesRequestHandler h;
    std::istringstream in(
        "\n   \t\r\n{\"op\":\"getCardType\",\"cards\":[3,3],\"id\":1}\n\r\n\n"
        "{\"op\":\"getCardType\",\"cards\":[3],\"id\":2}\n  \n");
    std::ostringstream out;
    // Blank lines do not count as failed requests either.
    EXPECT_EQ(h.run(in, out), 0);
    // The text can be compared exactly because the JSON library writes the keys in alphabetical
    // order.
    EXPECT_EQ(out.str(), "{\"cardType\":2,\"id\":1,\"ok\":true}\n{\"cardType\":1,\"id\":2,\"ok\":true}\n");
    EXPECT_NE(std::string(RulesRequestHandler::helpText()).find("Blank lines"), std::string::npos);
}

TEST(RulesRequestHandler, HelpDocumentsEveryOperation) {
    const std::string help = RulesRequestHandler::helpText();
    for (const char* op :
         {"getCardType", "getCardsHuCount", "updateCards", "getEatCards", "checkTing", "checkTingForPutCard"}) {
        // The closing quote matters: without it "checkTing" would also be found in
        // "checkTingForPutCard".
        EXPECT_NE(help.find(std::string("\"op\":\"") + op + "\""), std::string::npos) << op;
    }
}

}  // namespace
}  // namespace phz::tool
