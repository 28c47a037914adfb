/*
 * Turns the argument list into an AppOptions in one pass from left to right, stopping at the first
 * error. Options that take a value pull the following argument through a shared helper, and
 * numbers go through a strict integer parser. Each error path fills one message string before the
 * failure result is built from it.
 */
#include "engine/core/AppOptions.h"

#include <charconv>

namespace eng {

namespace {
// Accepts a number only if it fills the whole string: "12x" stops at the x and fails, and so does
// an empty string. In the "12x" case `out` has already been set to 12, so callers must not use it
// after false.
bool parseInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

bool AppOptions::parseSize(const std::string& s, int& width, int& height) {
    const size_t x = s.find('x');
    int w = 0, h = 0;
    // Splits at the first x, so "1x2x3" leaves "2x3" for the height, which fails.
    if (x == std::string::npos || !parseInt(s.substr(0, x), w) || !parseInt(s.substr(x + 1), h)) return false;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

Result<AppOptions> AppOptions::parse(const std::vector<std::string>& args) {
    AppOptions o;
    std::string error;
    // Captures `error` by reference, so the message must be set before the call.
    const auto fail = [&error] { return Result<AppOptions>(Failure{error}); };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Advancing the loop's own index consumes the value, so it isn't read as an option
            // next.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.director.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return fail();
            // A negative count is refused, so the unlimited default of -1 can't be given
            // explicitly; 0 is accepted.
            if (!parseInt(v, o.frames) || o.frames < 0) {
                error = "bad frame count: " + v;
                return fail();
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail();
        } else if (a == "--size") {
            if (!value(v)) return fail();
            if (!parseSize(v, o.director.frameWidth, o.director.frameHeight)) {
                error = "bad size (want WxH): " + v;
                return fail();
            }
        } else if (a == "--writable-dir") {
            if (!value(o.director.writableDir)) return fail();
        } else {
            error = "unknown option: " + a;
            return fail();
        }
    }
    return o;
}

std::string AppOptions::usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--writable-dir DIR]\n"
           "  --headless         draw offscreen (no display needed)\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last frame to FILE (PNG)\n"
           "  --size WxH         frame size in pixels (default 1334x750)\n"
           "  --writable-dir DIR where the program keeps its own files\n";
}

}  // namespace eng
