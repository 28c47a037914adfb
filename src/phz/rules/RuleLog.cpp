/*
 * Routes rule log lines to one replaceable sink, a function-local static created on first use; an
 * empty sink drops them.
 */
#include "phz/rules/RuleLog.h"

#include <utility>

namespace phz {
namespace {

RuleLog::Sink& sink() {
    static RuleLog::Sink s;
    return s;
}

}  // namespace

void RuleLog::setSink(Sink s) {
    sink() = std::move(s);
}

bool RuleLog::enabled() {
    return static_cast<bool>(sink());
}

void RuleLog::print(std::string_view tag, std::string_view text) {
    if (sink()) sink()(tag, text);
}

}  // namespace phz
