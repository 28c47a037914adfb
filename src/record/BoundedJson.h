#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

// JSON text from outside read into a record with a bound on its nesting. Copying, comparing,
// dumping and searching a record all recurse, so a record nested a million deep (a hostile or
// broken server, a driver's input) would overflow the stack in any of them: such text is
// refused where it comes in. The reader itself keeps its stack on the heap, and the bound adds
// one count per container to it. Thread-safe: nothing is kept between calls.
class BoundedJson {
public:
    // Deep enough for any record we send, receive or store.
    static constexpr int kMaxDepth = 512;

    // The value, or a discarded one when the text is not one JSON value or nests deeper than
    // `maxDepth` containers (then `tooDeep` is set). Never throws.
    static nlohmann::json parse(std::string_view text, bool* tooDeep = nullptr, int maxDepth = kMaxDepth);
};
