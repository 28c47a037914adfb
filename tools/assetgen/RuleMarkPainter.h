#pragma once

#include "assetgen/ArtSpec.h"
#include "assetgen/Canvas.h"

#include <string>

namespace assetgen {

// The marks of the rule editor that no general kind draws: a round radio mark, empty or with
// its dot, and a round stepper button showing a minus bar.
class RuleMarkPainter {
public:
    static bool paints(const std::string& kind);
    static void paint(Canvas& c, const ArtRequest& r);

private:
    static void radio(Canvas& c, const ArtRequest& r, bool on);
    static void minusButton(Canvas& c, const ArtRequest& r);
};

}  // namespace assetgen
