#pragma once
// Reads the JSON file of a skeleton into SkeletonData. The subset read:
//   bones: name, parent, length, x, y, rotation, scaleX, scaleY
//   slots: name, bone, color ("RRGGBBAA"), attachment
//   skins: the "default" skin (object form, or the list form with "attachments");
//          region attachments only (no "type", or "type": "region"): name, path,
//          x, y, rotation, scaleX, scaleY, width, height, color
//   events: name with int, float, string defaults
//   animations: bones (rotate "angle"/"value", translate, scale), slots (color or
//          rgba, attachment), events; "curve": "stepped" holds a key, any other
//          curve is blended linearly
// Atlas regions may be rotated (turned counter-clockwise) and trimmed (orig and
// offset), as the atlas packer writes them.
// Everything else (shear, inherit modes, meshes, constraints, draw order) is
// skipped. A broken reference (a slot on a missing bone, a timeline of a missing
// bone or slot, an event never declared) drops only that piece and is reported
// in `problems`, so the caller can log it once and play the rest.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/skeleton/SkeletonData.h"

#include "engine/core/Result.h"

namespace eng {

class SkeletonJson {
public:
    // Fails when the text is not a JSON object; the data is then empty. Pieces dropped
    // from a file that does read are named in `problems`.
    static Result<void> read(std::string_view text, SkeletonData& out, std::vector<std::string>& problems);
};

}  // namespace eng
