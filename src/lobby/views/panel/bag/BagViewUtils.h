#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Json.h"

class ItemData;

namespace eng {
class Label;
class Node;
}  // namespace eng

// What the bag's dialogs and tiles do alike to their layouts: fill a label, show a node, make
// a node tappable, draw an item icon into a holder, and find the record a dialog was opened
// for. Paths are "/"-separated node names under the layout root; a missing node is skipped.
class BagViewUtils {
public:
    static eng::Label* label(eng::Node* root, const std::string& path);
    static void setText(eng::Node* root, const std::string& path, const std::string& text);
    static void show(eng::Node* root, const std::string& path, bool visible);
    static bool isShown(eng::Node* root, const std::string& path);
    static void onClick(eng::Node* root, const std::string& path, std::function<void()> callback, bool noTint = false,
                        bool noSound = false);
    // Replaces whatever the holder held by the item's icon at `size` by `size` points, centred.
    static void setIcon(eng::Node* root, const std::string& holder, int itemId, float size);
    // The held record that {itemId, userGoodsId} names: the kind's primary or one of its
    // further instances; nullptr once the store no longer holds it.
    static ItemData* itemOf(const Json& args);
    static Json argsOf(const ItemData& item);
    // A typed amount rounded down to a whole number; nothing for text that is no number.
    static std::optional<int64_t> wholeAmount(const std::string& text);
};
