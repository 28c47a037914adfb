#pragma once

#include <memory>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

class MallData;

// The pay-method dialog of a purchase with money: what is paid for and its price in yuan, the
// player, and WeChat and Alipay or the edition's own channel payment; with the lack flag also
// the goods the purchased currency then buys at once. A choice becomes a money order of the
// mall controller; the dialog stays open for another try until the controller closes it on a
// confirmed payment. It shows the purchase the controller opened it for, copied when it is
// made. One at a time.
class MallBuyAlert : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.mall.MallBuyAlert";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_mall_buy_alert";
    static constexpr float WIDTH = 894;
    static constexpr float HEIGHT = 438;
    static constexpr float LACK_HEIGHT = 468;
    static constexpr int NAME_CHARS = 7;

    explicit MallBuyAlert(const Json& args);
    ~MallBuyAlert() override;
    static void registerClass();

    const MallData* getData() const { return _data.get(); }
    bool getIsLack() const { return isLack; }
    const MallData* getDstData() const { return _dstData.get(); }
    // The runs of the target block's line as drawn: {str, color, fontSize}.
    const Json& getTargetRuns() const { return targetRuns_; }

protected:
    void onLoad() override;

private:
    void showProduct(eng::Node& root);
    void showPlayer(eng::Node& root);
    void showPayChoices(eng::Node& root);
    void showTarget(eng::Node& root);
    void order(int payKind) const;

    std::unique_ptr<MallData> _data;
    bool isLack = false;
    std::unique_ptr<MallData> _dstData;
    Json targetRuns_ = Json::array();
};
