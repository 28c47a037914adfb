/*
 * Works out what one item amount costs now and unpacks the attire values of its configuration. A
 * factor enters through updateDiscount as whole hundredths; getCostNum then chooses between the
 * plain and the reduced amount, asking the owning goods at each call whether its activity runs.
 * The configuration takes a separate path: the updateConfig overloads end in one stored Config,
 * which getName and getUseTime read.
 */
#include "lobby/model/MallItemData.h"

#include <cmath>
#include <string_view>

#include "lobby/model/MallData.h"
#include "record/Record.h"

namespace {

constexpr int64_t kNoAmount = 9999999;

// The number after the "=" of an `extra` piece; nothing when it has none or it reads as none.
std::optional<int64_t> valueOf(std::string_view piece) {
    const size_t eq = piece.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Record::toInt64(Json(std::string(piece.substr(eq + 1))));
}

}  // namespace

MallItemData::MallItemData(const Json& amount, const MallData* owner)
    : itemId_(Record::integer(amount, "itemId", -1)), num_(Record::int64(amount, "num", kNoAmount)), owner_(owner) {}

int64_t MallItemData::getDiscount() const {
    const int64_t num = getNum();
    // Rounded up in whole units: num × h / 100, towards plus infinity for positive amounts.
    const int64_t product = num * hundredths_;
    // Integer division truncates towards zero, so the two signs need different forms: 33 at 85
    // hundredths is 2805, giving 2904 / 100 = 29, while -33 gives -28.
    return product >= 0 ? (product + 99) / 100 : -((-product) / 100);
}

bool MallItemData::isHasDiscount() const {
    // A gain has no owner, so the pointer is tested before it is asked. At 100 hundredths or more
    // this is false and getCostNum returns the plain amount.
    return hundredths_ < 100 && owner_ && owner_->isInActivity();
}

int64_t MallItemData::getCostNum() const {
    return isHasDiscount() ? getDiscount() : getNum();
}

const Json& MallItemData::configData() const {
    // Static, because the function returns a reference that must outlive the call when no record
    // is held.
    static const Json none;
    return config_.record ? *config_.record : none;
}

std::string MallItemData::getName() const {
    return Record::text(configData(), "name");
}

MallItemData::Config MallItemData::readConfig(std::shared_ptr<const Json> record) {
    Config config{std::move(record)};
    if (!config.record) return config;
    const Json& held = *config.record;
    const std::string extra = Record::text(held, "extra");
    if (Record::text(held, "kind") != "attired" || extra.empty()) return config;
    // The views point into `extra`, which must live until the loop ends. For "days=7&isForever=1"
    // the first pass takes "days=7" and leaves "isForever=1"; a piece without a readable value
    // keeps the field's default.
    std::string_view rest = extra;
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view piece = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
        const std::optional<int64_t> value = valueOf(piece);
        if (!value) continue;
        if (piece.find("days") != std::string_view::npos) config.days = *value;
        if (piece.find("attiredId") != std::string_view::npos) config.attiredId = *value;
        if (piece.find("isForever") != std::string_view::npos) config.isForever = *value == 1;
    }
    return config;
}

void MallItemData::updateConfig(const Json& config) {
    updateConfig(config.is_null() ? nullptr : std::make_shared<const Json>(config));
}

void MallItemData::updateConfig(std::shared_ptr<const Json> config) {
    config_ = readConfig(std::move(config));
}

void MallItemData::updateConfig(Config config) {
    config_ = std::move(config);
}

void MallItemData::updateDiscount(std::optional<double> factor) {
    if (!factor || !std::isfinite(*factor) || *factor <= 0) {
        hundredths_ = 100;
        return;
    }
    // Two decimals, as the server means them: 0.8666 is 0.87.
    const double h = std::round(*factor * 100);
    // The upper bound is checked before the cast, so the value fits an int. A factor such as 0.004
    // rounds to 0 hundredths and counts as no discount rather than making the goods free.
    hundredths_ = h < 1 ? 100 : h > 1e6 ? 1000000 : static_cast<int>(h);
}

std::string MallItemData::getUseTime() const {
    if (config_.isForever) return "永久";
    if (config_.days > 0) return std::to_string(config_.days) + "天";
    return {};
}

Json MallItemData::toItemProtoData() const {
    return Json{{"itemId", getItemId()}, {"num", getNum()}};
}
