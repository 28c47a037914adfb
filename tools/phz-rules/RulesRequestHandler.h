#pragma once

#include "phz/rules/ting/tinghu.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>
#include <string_view>

namespace phz::tool {

// Answers one JSON request per line with one JSON answer per line. A request that cannot be
// served (not JSON, nested too deep, unknown op, bad cards, integers out of range) gets an
// error answer and the next line is read as usual; blank lines get no answer. The request
// and answer shapes are listed by helpText.
class RulesRequestHandler {
public:
    // No request needs more; "id" may nest this deep too.
    static constexpr int kMaxDepth = 64;

    std::string handleLine(std::string_view line);
    nlohmann::json handle(const nlohmann::json& request);

    // Reads requests until the end of the input; returns the number of error answers.
    int run(std::istream& in, std::ostream& out);

    static const char* helpText();

private:
    nlohmann::json answerLine(std::string_view line);
    static bool isBlank(std::string_view line);
    nlohmann::json checkTing(const nlohmann::json& request, bool forPut);

    tinghu search_;
};

}  // namespace phz::tool
