#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/PixelBox.h"
#include "engine/core/Renderer.h"

struct SDL_Texture;

namespace eng {

// One batch of a frame as the renderer sends it to SDL, kept so that the next frame can tell
// where it differs. The batch is made of items, one per draw call that went into it.
struct FrameBatch {
    struct Item {
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
        PixelBox box;  // the pixels it may touch, inside the batch's clip and the target
        // SDL clips a resized copy by moving its source rectangle to whole texels, so such an
        // item is redrawn only whole to come out the same.
        bool drawWhole = false;
        std::uint64_t hash = 0;  // of its vertices and of its indices counted from its first vertex
    };

    bool isClear = false;  // a clear of the whole target to `color`
    Color4B color;
    SDL_Texture* texture = nullptr;
    std::uint64_t textureVersion = 0;
    std::uint64_t textureContent = 0;  // what the texture's pixels follow from, when told; else 0
    BlendMode blend = BlendMode::Blend;
    bool clipped = false;
    PixelBox clip;                 // in target pixels, when clipped
    std::vector<Vertex> vertices;  // in target pixels
    std::vector<int> indices;
    std::vector<Item> items;
    PixelBox box;  // all items
    // Pixels the batch sets whatever they held before (an opaque fill, or an opaque picture
    // copied one to one), inside its clip; empty when none.
    PixelBox cover;

    // Same texture (and content), blend and clip: items may be compared one by one.
    bool sameState(const FrameBatch& o) const;
    bool sameItem(const Item& a, const FrameBatch& other, const Item& b) const;
};

// Where two frames' batch lists differ, as a few boxes of pixels: outside them both lists put
// the same pixels on a target that started out the same. Batches and their items are matched
// in order (a batch or item put in or taken out shifts the rest, it does not make them
// differ); everything unmatched or changed counts with its box in both frames.
class FrameDiff {
public:
    static std::vector<PixelBox> difference(std::span<const FrameBatch> previous, std::span<const FrameBatch> next);
    // Grows the boxes until each holds whole every item that must be drawn whole and that it
    // touches, and merges boxes that overlap then.
    static void coverWholeItems(std::vector<PixelBox>& boxes, std::span<const FrameBatch> frame);
    // Joins overlapping boxes, and all of them into one when there are more than `maxBoxes`.
    static void merge(std::vector<PixelBox>& boxes, std::size_t maxBoxes = 16);
};

}  // namespace eng
