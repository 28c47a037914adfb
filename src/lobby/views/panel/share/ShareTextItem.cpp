#include "lobby/views/panel/share/ShareTextItem.h"

#include "engine/draw/Label.h"
#include "lobby/model/RoomRecordPlayerData.h"

ShareTextItem::ShareTextItem(const RecordResultLine& line, eng::Color3B colour)
    : BaseNode("ShareTextItem", LAYOUT_PATH) {
    eng::Node* root = layout();
    if (!root) return;
    const eng::Color4B c{colour.r, colour.g, colour.b, 255};
    if (auto* name = dynamic_cast<eng::Label*>(root->getChildByName("name"))) {
        name->setString(line.name);
        name->setTextColor(c);
    }
    if (auto* count = dynamic_cast<eng::Label*>(root->getChildByName("count"))) {
        count->setString(line.counts.is_string() ? line.counts.get<std::string>() : line.counts.dump());
        count->setTextColor(c);
    }
}

void ShareTextItem::hideLine() {
    if (eng::Node* line = layout() ? layout()->getChildByName("line") : nullptr) line->setVisible(false);
}
