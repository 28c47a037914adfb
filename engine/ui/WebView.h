#pragma once
// A web view. The desktop build has no embedded browser: the node takes its place
// in the tree, keeps the address it was asked to load and shows nothing.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class WebView : public Widget {
public:
    void loadURL(const std::string& url) { url_ = url; }
    const std::string& getURL() const { return url_; }
    void setScalesPageToFit(bool fit) { scalesPageToFit_ = fit; }
    bool isScalesPageToFit() const { return scalesPageToFit_; }

private:
    std::string url_;
    bool scalesPageToFit_ = false;
};

}  // namespace eng
