#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

class PlistValue;

// The frame list of a sprite sheet in the cocos plist formats 0 to 3. All lengths are
// sheet pixels. `x, y, width, height` is the frame's trimmed picture as it appears
// upright; a rotated frame is stored in the sheet turned 90 degrees clockwise, so it
// covers height x width pixels there from (x, y). `offsetX/offsetY` move the trimmed
// picture's centre from the centre of the untrimmed source (y up).
class AtlasPlist {
public:
    struct Frame {
        std::string name;
        float x = 0, y = 0, width = 0, height = 0;
        bool rotated = false;
        float offsetX = 0, offsetY = 0;
        float sourceWidth = 0, sourceHeight = 0;
    };

    // Nothing when the text is no plist or has no "frames" dictionary.
    static Result<AtlasPlist> parse(std::string_view xml);
    static Result<AtlasPlist> fromValue(const PlistValue& root);

    const std::vector<Frame>& frames() const { return frames_; }
    // The sheet's file name from the metadata, or empty.
    const std::string& textureFileName() const { return textureFileName_; }

private:
    std::vector<Frame> frames_;
    std::string textureFileName_;
};

}  // namespace eng
