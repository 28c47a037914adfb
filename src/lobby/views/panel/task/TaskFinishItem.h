#pragma once

#include <memory>

#include "core/view/BaseNode.h"

class ItemData;
class TaskFinishPanel;

// One cell of the award panel: an award's icon with its name and amount, which pops in with a
// chime and then asks the panel to fly the awards away.
class TaskFinishItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_task_finish_item";
    static constexpr float WIDTH = 180;
    static constexpr float HEIGHT = 200;
    static constexpr float ICON_SIZE = 105;
    static constexpr float POP_DELAY = 0.067f;
    static constexpr float POP_SECONDS = 0.132f;

    // The panel owns the cell (through its list), so the cell may keep it.
    TaskFinishItem(TaskFinishPanel& parent, std::unique_ptr<ItemData> item);
    ~TaskFinishItem() override;

    // Fills the cell from the record and starts its pop-in; call once the cell has its place.
    void updateData();
    void hideItem();
    const ItemData& data() const { return *_data; }

private:
    std::unique_ptr<ItemData> _data;
    TaskFinishPanel& _parent;
};
