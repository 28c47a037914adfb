/*
 * Lays out the shared frame of a tabbed panel and swaps the page in its content area. The caller
 * keeps the reference to the current page and passes it to each swap, which updates it.
 */
#include "club/views/ClubTabScreen.h"

#include "club/views/ClubLayout.h"
#include "core/util/ScreenMetrics.h"
#include "engine/core/Node.h"

void ClubTabScreen::placeFrame(eng::Node& root) {
    // The frame works from the screen's lower-left corner and its size.
    root.setPosition(display().c_left, display().c_bottom);
    root.setContentSize({display().width, display().height});
    if (eng::Node* bg = root.getChildByName("bg")) bg->setPosition(display().width / 2, display().height / 2);
    ClubLayout::getInstance().adapterWithLevel1(root);
    for (const char* name : {"title", "btnBack", "btnHelp", "btnRefresh"}) {
        if (eng::Node* node = root.getChildByName(name)) node->setPositionY(display().height - TOP_BAR_DROP);
    }
}

void ClubTabScreen::replacePage(eng::NodeRef& current, eng::Node* container, std::unique_ptr<eng::Node> next) {
    if (eng::Node* old = current.get()) {
        // Without its name the old page cannot be found as "page" in place of the new one, even if
        // its removal takes effect later.
        old->setName("");
        old->removeFromParent();
    }
    current = eng::NodeRef();
    // The old page is already gone here, so passing no new page simply empties the area.
    if (!container || !next) return;
    next->setContentSize(container->getContentSize());
    next->setPosition(0, 0);
    current = container->addChild(std::move(next), 0, "page").getRef();
}
