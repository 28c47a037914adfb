/*
 * Ties the widget's enter and exit events to the hooks of each kind of view, and runs the subclass
 * hooks through tryCall. Without a layout path, loading goes straight to `done`, which may be
 * empty.
 */
#include "core/view/BaseView.h"

#include "core/Global.h"

BaseView::BaseView(std::string clsName, std::string layoutPath, std::vector<std::string> extraTextures)
    : clsName_(std::move(clsName)), layoutPath_(std::move(layoutPath)), extraTextures_(std::move(extraTextures)) {
    setName(clsName_);
}

void BaseView::loadLayout(bool asyn, std::function<void()> done) {
    if (layoutPath_.empty()) {
        if (done) done();
        return;
    }
    layout_.load(*this, layoutPath_, asyn, extraTextures_, std::move(done));
}

void BaseView::runOnLoad() {
    tryCall([this] { onLoad(); });
}

void BaseView::runOnDestroy() {
    tryCall([this] { onDestroy(); });
}

void BaseView::onWidgetEnter() {
    enterView();
}

void BaseView::onWidgetExit() {
    layout_.release();
    exitView();
}
