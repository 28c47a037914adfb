/*
 * Reduces two frames' batch lists to a few pixel boxes, using one ordered walk at two levels:
 * batches are paired by their state, then the items inside each pair by their geometry. Whatever
 * finds no partner drops its box into a capped list, which merge() then thins out.
 * coverWholeItems() takes boxes already found and merges again as they grow, since a larger box
 * can touch further items. Nothing is kept between calls, so the caller holds on to the previous
 * frame's batches.
 */
#include "engine/core/FrameDiff.h"

#include <algorithm>
#include <cstring>

namespace eng {

bool FrameBatch::sameState(const FrameBatch& o) const {
    if (isClear != o.isClear) return false;
    if (isClear) return color == o.color;
    // A nonzero content value decides alone, so the same picture held in another texture still
    // matches; with 0, both the pointer and its version must agree.
    const bool samePixels = textureContent != 0 ? textureContent == o.textureContent
                                                : texture == o.texture && textureVersion == o.textureVersion;
    return samePixels && blend == o.blend && clipped == o.clipped && (!clipped || clip == o.clip);
}

bool FrameBatch::sameItem(const Item& a, const FrameBatch& other, const Item& b) const {
    // The hash and counts only reject quickly. Equality rests on the full comparison below, so a
    // hash collision cannot hide a change.
    if (a.hash != b.hash || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) return false;
    if (std::memcmp(&vertices[a.firstVertex], &other.vertices[b.firstVertex], sizeof(Vertex) * a.vertexCount) != 0)
        return false;
    for (int k = 0; k < a.indexCount; ++k) {
        // Indices are compared relative to each item's first vertex, so an item that merely moved
        // within its batch stays equal: 4, 5, 6 from vertex 4 matches 0, 1, 2 from vertex 0.
        if (indices[a.firstIndex + k] - a.firstVertex != other.indices[b.firstIndex + k] - b.firstVertex) return false;
    }
    return true;
}

namespace {

// Walks two sequences in order, pairing elements that `same` finds equal; at a mismatch it
// looks ahead (at most `window` on either side) for the nearest pair that matches again, and
// reports what it skipped as unmatched.
template <class Same, class Paired, class OldOnly, class NewOnly>
void align(int nOld, int nNew, int window, Same same, Paired paired, OldOnly oldOnly, NewOnly newOnly) {
    int i = 0, j = 0;
    while (i < nOld && j < nNew) {
        if (same(i, j)) {
            paired(i++, j++);
            continue;
        }
        int skipOld = -1, skipNew = -1;
        // Tries skips by growing total s, so the fewest elements are reported. With old A B C and
        // new A X B C, the mismatch at B/X is solved at s = 1 by a = 0, b = 1: only X is reported,
        // and B and C pair up again.
        for (int s = 1; s <= 2 * window && skipOld < 0; ++s) {
            for (int a = std::max(0, s - window); a <= std::min(s, window); ++a) {
                const int b = s - a;
                if (i + a < nOld && j + b < nNew && same(i + a, j + b)) {
                    skipOld = a;
                    skipNew = b;
                    break;
                }
            }
        }
        // No match within the window: one element on each side counts as changed, which also
        // guarantees that the walk advances.
        if (skipOld < 0) skipOld = skipNew = 1;
        for (int k = 0; k < skipOld; ++k) oldOnly(i++);
        for (int k = 0; k < skipNew; ++k) newOnly(j++);
    }
    while (i < nOld) oldOnly(i++);
    while (j < nNew) newOnly(j++);
}

// Boxes gathered while comparing; past a few dozen they are one box.
class BoxList {
public:
    void add(const PixelBox& box) {
        if (box.isEmpty()) return;
        // When 64 boxes are held, the next one folds them all and itself into a single box, and
        // collecting goes on from there. The result covers more pixels but never loses any.
        if (boxes_.size() >= kMax) {
            PixelBox all = box;
            for (const PixelBox& b : boxes_) all = all.unionWith(b);
            boxes_.assign(1, all);
            return;
        }
        boxes_.push_back(box);
    }
    std::vector<PixelBox> take() { return std::move(boxes_); }

private:
    static constexpr std::size_t kMax = 64;
    std::vector<PixelBox> boxes_;
};

// Batches whose triangles are not all in pairs: SDL pairs triangles into rectangles across
// the items' borders, so any change in them redraws them whole.
bool pairsAcrossItems(const FrameBatch& b) {
    // Six indices are two triangles, one rectangle; an item with 3 leaves a triangle that may pair
    // with one from its neighbour.
    return std::any_of(b.items.begin(), b.items.end(),
                       [](const FrameBatch::Item& it) { return it.indexCount % 6 != 0; });
}

void compareItems(const FrameBatch& a, const FrameBatch& b, BoxList& out) {
    if (pairsAcrossItems(a) || pairsAcrossItems(b)) {
        const bool same = a.items.size() == b.items.size() &&
                          std::equal(a.items.begin(), a.items.end(), b.items.begin(),
                                     [&](const auto& x, const auto& y) { return a.sameItem(x, b, y); });
        if (!same) {
            out.add(a.box);
            out.add(b.box);
        }
        return;
    }
    constexpr int kItemWindow = 8;
    align(
        static_cast<int>(a.items.size()), static_cast<int>(b.items.size()), kItemWindow,
        [&](int i, int j) { return a.sameItem(a.items[i], b, b.items[j]); }, [](int, int) {},
        [&](int i) { out.add(a.items[i].box); }, [&](int j) { out.add(b.items[j].box); });
}

}  // namespace

std::vector<PixelBox> FrameDiff::difference(std::span<const FrameBatch> previous, std::span<const FrameBatch> next) {
    BoxList out;
    constexpr int kBatchWindow = 16;
    // Paired batches share only their state, so their items still have to be compared.
    align(
        static_cast<int>(previous.size()), static_cast<int>(next.size()), kBatchWindow,
        [&](int i, int j) { return previous[i].sameState(next[j]); },
        [&](int i, int j) { compareItems(previous[i], next[j], out); }, [&](int i) { out.add(previous[i].box); },
        [&](int j) { out.add(next[j].box); });
    std::vector<PixelBox> boxes = out.take();
    merge(boxes);
    return boxes;
}

void FrameDiff::coverWholeItems(std::vector<PixelBox>& boxes, std::span<const FrameBatch> frame) {
    // Repeats until a whole pass grows nothing, because a box widened for one item may now cut
    // through another that was checked earlier.
    for (bool grown = true; grown;) {
        grown = false;
        for (PixelBox& d : boxes) {
            for (const FrameBatch& b : frame) {
                if (!b.box.intersects(d)) continue;
                for (const FrameBatch::Item& it : b.items) {
                    if (it.drawWhole && it.box.intersects(d) && !d.contains(it.box)) {
                        d = d.unionWith(it.box);
                        grown = true;
                    }
                }
            }
        }
        if (grown) merge(boxes);
    }
}

void FrameDiff::merge(std::vector<PixelBox>& boxes, std::size_t maxBoxes) {
    // Boxes a small gap apart cost less drawn as one than as two passes over the frame.
    constexpr long long kGap = 64 * 64;
    // Starts over after each join: the erase shifts the later boxes, and the widened box may now
    // reach ones it was already tested against.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const PixelBox u = boxes[i].unionWith(boxes[j]);
                // Overlapping boxes join whatever the cost; separate ones only if the union adds
                // at most 4096 pixels. Two 10x10 boxes in a row 100 pixels apart span 120x10 =
                // 1200, under 200 + 4096, so they join.
                if (boxes[i].intersects(boxes[j]) || u.area() <= boxes[i].area() + boxes[j].area() + kGap) {
                    boxes[i] = u;
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
    if (boxes.size() > maxBoxes) {
        PixelBox all;
        for (const PixelBox& b : boxes) all = all.unionWith(b);
        boxes.assign(1, all);
    }
}

}  // namespace eng
