#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class AsynListView;
class MergeResultItem;

// The outcome of a merge: the items it gave or used up on a recycling list of 900 by 300
// points, four tiles a row, the columns centred on the list; its confirm button closes it.
class MergeResultPanel : public BasePanel {
public:
    static constexpr float LIST_WIDTH = 900;
    static constexpr float LIST_HEIGHT = 300;
    using MakeTile = std::function<std::unique_ptr<MergeResultItem>()>;

    // `itemList`: the item amounts {itemId, num} of the reply.
    MergeResultPanel(std::string clsName, const std::string& layoutPath, Json itemList, MakeTile makeTile);
    const Json& getItemList() const { return itemList_; }
    AsynListView* getList() const { return list_; }

protected:
    void onLoad() override;

private:
    Json itemList_;
    MakeTile makeTile_;
    AsynListView* list_ = nullptr;
};
