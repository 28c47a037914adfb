#pragma once

#include <functional>
#include <memory>

#include "core/Json.h"
#include "engine/ui/Widget.h"

// One place of a CircleList: a wrapper the size of its item's cascade box, with the item at
// its centre, the entry it shows and its neighbours in the ring. The ring's links are plain
// pointers because all wrappers of a ring are siblings made and removed together.
class CircleItem : public eng::Widget {
public:
    using CreateFunc = std::function<std::unique_ptr<eng::Node>(const Json& entry, int index)>;
    using UpdateFunc = std::function<void(eng::Node& item, const Json& entry, int index)>;

    static constexpr uint8_t kSelectedOpacity = 255;
    static constexpr uint8_t kNormalOpacity = 120;

    // Both callbacks must be set (std::logic_error otherwise); the item comes from `create`.
    CircleItem(const CreateFunc& create, UpdateFunc update, const Json& entry, int index);

    // Binds another entry to the same item through the update callback.
    void rebind(const Json& entry, int index);
    void select();
    void normal();

    eng::Node* getItem() const { return item_; }
    const Json& getEntry() const { return entry_; }
    int getIndex() const { return index_; }
    CircleItem* previous = nullptr;
    CircleItem* next = nullptr;

private:
    void fitToItem();

    UpdateFunc update_;
    eng::Node* item_ = nullptr;
    Json entry_;
    int index_ = 0;
};
