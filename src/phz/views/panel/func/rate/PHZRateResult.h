#pragma once

#include <memory>

#include "core/Json.h"
#include "core/view/BasePanel.h"

namespace phz {

class PHZRateItemResult;
class PHZRateResultData;

// The gold-table game's result over the whole screen: the room's title, the body with the
// players and their cards, the clock, and the buttons back to the rated lobby, to the next
// game and (after a win, outside store review) to share a picture of the screen.
class PHZRateResult : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "phz.views.panel.func.rate.PHZRateResult";
    static constexpr const char* CLS_NAME = "PHZRateResult";

    // `result`: the gold hook's record {room, myGUid, flyType}.
    explicit PHZRateResult(const Json& result);

    const PHZRateResultData& record() const { return *record_; }
    PHZRateItemResult* body() const { return body_; }
    // Hides the buttons, captures the screen into the share picture and raises the share
    // request when the capture succeeded; the buttons come back either way.
    void share();

protected:
    void onLoad() override;

private:
    void bindButtons();
    void showButtons(bool on);

    std::shared_ptr<const PHZRateResultData> record_;
    PHZRateItemResult* body_ = nullptr;
    bool shareAllowed_ = false;
};

}  // namespace phz
