#pragma once
// A video player. The desktop build plays no video: the node keeps its settings
// and shows nothing.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class VideoPlayer : public Widget {
public:
    void setFileName(const std::string& file) { source_ = file; }
    void setURL(const std::string& url) { source_ = url; }
    const std::string& getSource() const { return source_; }
    void setFullScreenEnabled(bool on) { fullScreen_ = on; }
    bool isFullScreenEnabled() const { return fullScreen_; }
    void setKeepAspectRatioEnabled(bool on) { keepAspect_ = on; }
    bool isKeepAspectRatioEnabled() const { return keepAspect_; }

private:
    std::string source_;
    bool fullScreen_ = false;
    bool keepAspect_ = false;
};

}  // namespace eng
