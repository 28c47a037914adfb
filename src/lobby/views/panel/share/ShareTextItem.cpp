#include "lobby/views/panel/share/ShareTextItem.h"

#include "engine/draw/Label.h"
#include "lobby/model/RoomRecordPlayerData.h"
#include "lobby/views/common/LobbyPicture.h"

ShareTextItem::ShareTextItem(const RecordResultLine& line, eng::Color3B colour)
    : BaseNode("ShareTextItem", LAYOUT_PATH) {
    eng::Node* root = layout();
    if (!root) return;
    if (auto* name = dynamic_cast<eng::Label*>(root->getChildByName("name"))) {
        name->setString(line.name);
        LobbyPicture::paint(*name, colour);
    }
    if (auto* count = dynamic_cast<eng::Label*>(root->getChildByName("count"))) {
        count->setString(line.counts.is_string() ? line.counts.get<std::string>() : line.counts.dump());
        LobbyPicture::paint(*count, colour);
    }
}

void ShareTextItem::hideLine() {
    if (eng::Node* line = layout() ? layout()->getChildByName("line") : nullptr) line->setVisible(false);
}
