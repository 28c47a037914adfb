#pragma once

#include <memory>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"

namespace phz {

class PHZSirenResultData;
class PHZSirenResultItem;

// A private room's final result over the whole screen: the title with the room, rounds and
// payment, the end time, one card per player in a centred row, and the buttons back to the
// lobby and to share the result as text or as a picture of the screen.
class PHZSirenResult : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "phz.views.panel.func.siren.PHZSirenResult";
    static constexpr const char* CLS_NAME = "PHZSirenResult";
    static constexpr float kCardStep = 400.f;

    // `result`: the private-room hook's record.
    explicit PHZSirenResult(const Json& result);

    // The sound of the own player's line: the win only for a score above 0.
    static const char* resultSound(double score);

    const PHZSirenResultData& record() const { return *record_; }
    const std::vector<PHZSirenResultItem*>& cards() const { return cards_; }
    void shareText();
    // Hides the three buttons, captures the screen into the share picture and raises the share
    // request when the capture succeeded; the buttons come back either way.
    void sharePicture();

protected:
    void onLoad() override;

private:
    void bindButtons();
    void showButtons(bool on);
    void addCards();

    std::shared_ptr<const PHZSirenResultData> record_;
    std::vector<PHZSirenResultItem*> cards_;
};

}  // namespace phz
