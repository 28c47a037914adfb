/*
 * Builds one selectable text row of the drop-down. The first updateData call makes the label,
 * copying the look of the layout's sample, and later calls only swap the text. A tap hands the
 * row's current text to the owning panel.
 */
#include "lobby/views/panel/bag/ItemDropDownListItem.h"

#include "core/ext/NodeEx.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "lobby/views/panel/bag/ItemDropDownListPanel.h"

ItemDropDownListItem::ItemDropDownListItem(ItemDropDownListPanel& parent, std::string data)
    : BaseNode("ItemDropDownListItem", LAYOUT_PATH), parent_(&parent), data_(std::move(data)) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

void ItemDropDownListItem::makeLabel() {
    eng::Node* root = layout();
    auto* sample = root ? dynamic_cast<eng::Label*>(root->getChildByName("sample")) : nullptr;
    eng::Node* holder = root ? root->getChildByName("label") : nullptr;
    if (!sample || !holder) return;
    auto label =
        eng::Label::createWithTTF(*eng::Director::getInstance(), "", "font/default.ttf", sample->getFontSize());
    // A system-font sample carries its colour as the node's colour, a TrueType one as text colour.
    const eng::Color3B tint = sample->getColor();
    label->setTextColor(sample->getKind() == eng::Label::Kind::TTF ? sample->getTextColor()
                                                                   : eng::Color4B{tint.r, tint.g, tint.b, 255});
    if (sample->getStyle().outlineWidth > 0)
        label->enableOutline(sample->getStyle().outlineColor, sample->getStyle().outlineWidth);
    // Goes last, once size, colour and outline have been read, because removal may free the
    // sample.
    sample->removeFromParent();
    phoneLabel_ = &static_cast<eng::Label&>(holder->addChild(std::move(label), 0, "phone"));
    // The drop-down is the row's owner and closes with it, so the row may call it.
    NodeEx::addNodeClick(
        *phoneLabel_, [this] { parent_->choose(data_); }, false, true);
}

// The tap handler reads data_ when it fires, so a refilled row chooses its new text. Without the
// layout nodes the text is still kept, though nothing is drawn.
void ItemDropDownListItem::updateData(const std::string& text, int) {
    if (!phoneLabel_) makeLabel();
    data_ = text;
    if (phoneLabel_) phoneLabel_->setString(text);
}
