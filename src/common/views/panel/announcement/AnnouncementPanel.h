#pragma once

#include <optional>
#include <string>

#include "common/model/AnnouncementData.h"
#include "core/view/BaseNode.h"
#include "engine/core/TimerHandle.h"

// The full-screen announcement board: title, scrolling text, signature and date, and a close
// button when the notice allows it. A dim layer beneath takes every touch and the back key is
// off while it is shown. A notice that cannot be closed still lets the back key ask whether to
// quit, so a faulty record cannot lock the player in; the board steps aside while that
// question is open. Main thread only.
class AnnouncementPanel : public BaseNode {
public:
    static constexpr const char* LANDSCAPE_LAYOUT = "layout_announcement_panel";
    static constexpr const char* PORTRAIT_LAYOUT = "layout_announcement_portrait_panel";
    static constexpr uint8_t kMaskAlpha = 178;

    explicit AnnouncementPanel(std::optional<AnnouncementData> announcementData = std::nullopt);

    const std::optional<AnnouncementData>& getAnnouncementData() const { return announcementData; }
    // The board's close button, or nullptr when the notice cannot be closed.
    eng::Node* getCloseButton() const { return closeButton.get(); }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    static std::string layoutFor(const std::string& orientation);
    void addShade();
    void fillBoard(eng::Node& board);
    void bindCloseButton(eng::Node& board);
    void onBackKey();
    void returnWhenAlertCloses();
    bool anotherAnnouncementShown() const;

    std::optional<AnnouncementData> announcementData;
    eng::NodeRef closeButton;
    eng::TimerHandle alertWatch_;
};
