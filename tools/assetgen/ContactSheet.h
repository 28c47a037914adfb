#pragma once

#include "assetgen/Canvas.h"

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class TextRenderer;

// One picture of many: every generated image as a captioned thumbnail on a checkerboard
// (so transparency shows), in name order.
class ContactSheet {
public:
    static Canvas compose(TextRenderer& text, std::vector<std::pair<std::string, Canvas>> images);
};

}  // namespace assetgen
