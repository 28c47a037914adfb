#pragma once

#include <memory>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"

class ItemData;

// A tile of a merge result (200 by 250 points): icon, name and amount of one item gained or
// used up. Pooled by the result list and refilled through updateData, so it takes all it
// shows from the record it is given.
class MergeResultItem : public BaseNode {
public:
    static constexpr float WIDTH = 200;
    static constexpr float HEIGHT = 250;

    MergeResultItem(std::string clsName, const std::string& layoutPath);
    ~MergeResultItem() override;
    void updateData(std::unique_ptr<ItemData> data);
    const ItemData* getData() const { return data_.get(); }

private:
    std::unique_ptr<ItemData> data_;
};
