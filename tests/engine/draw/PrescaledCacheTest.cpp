#include <gtest/gtest.h>

#include "engine/draw/PrescaledCache.h"
#include "engine/draw/Texture2D.h"

namespace eng {
namespace {

std::shared_ptr<Texture2D> copyOf(int w, int h) {
    return std::make_shared<Texture2D>(Image(w, h), "copy");
}

// A hit needs the very picture and size; past the budget the least recently used copy goes,
// and a copy larger than the whole budget is not kept at all.
TEST(PrescaledCacheTest, KeepsTheRecentlyUsedCopiesWithinItsBudget) {
    PrescaledCache cache;
    cache.setBudget(3 * 10 * 10 * 4);
    cache.put(1, copyOf(10, 10));
    cache.put(2, copyOf(10, 10));
    cache.put(3, copyOf(10, 10));
    EXPECT_EQ(cache.find(1, 10, 11), nullptr);
    EXPECT_EQ(cache.find(4, 10, 10), nullptr);
    ASSERT_NE(cache.find(1, 10, 10), nullptr);  // now the most recent
    cache.put(4, copyOf(10, 10));
    EXPECT_EQ(cache.find(2, 10, 10), nullptr);
    for (std::uint64_t kept : {1u, 3u, 4u}) EXPECT_NE(cache.find(kept, 10, 10), nullptr) << kept;
    cache.put(5, copyOf(40, 40));
    EXPECT_EQ(cache.find(5, 40, 40), nullptr);
    EXPECT_EQ(cache.bytes(), 3u * 10 * 10 * 4);
    cache.put(3, copyOf(10, 10));  // the same key again replaces, not adds
    EXPECT_EQ(cache.bytes(), 3u * 10 * 10 * 4);
}

}  // namespace
}  // namespace eng
