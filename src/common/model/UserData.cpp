/*
 * Answers questions about the logged-in player from two JSON values, the user record and the
 * bindings, which are replaced separately. The getters read the current JSON at each call and
 * cache nothing, so a change made in place shows at once. Values of the wrong kind fall back to a
 * default, and the Desc getters turn missing values into display text.
 */
#include "common/model/UserData.h"

#include <utility>

#include "common/config/ResConfig.h"
#include "core/message/JsonText.h"
#include "record/Record.h"

namespace {
const char* const kNotBound = "未绑定";
const char* const kNotVerified = "未认证";
const char* const kNoLocation = "未授权定位";

// The player's own record is read strictly, unlike other server records: a field of another
// kind (a number for the name, a text for the code) reads as absent, not as converted.
std::string nonEmptyText(const Json& record, const char* key) {
    const Json& value = Record::field(record, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}
}  // namespace

UserData::UserData(Json userInfo) : userData(std::move(userInfo)) {}

void UserData::updateServerData(Json record) {
    userData = std::move(record);
}

void UserData::updateBindInfo(Json record) {
    bindInfo = std::move(record);
}

std::string UserData::toString() const {
    // Bindings are not part of this text, so they have to be supplied again after a login record
    // is restored.
    return Json{{"userInfo", userData}, {"token", token}}.dump();
}

std::optional<std::string> UserData::textField(const char* key) const {
    if (!hasRecord()) return std::nullopt;
    const Json& value = Record::field(userData, key);
    return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
}

std::string UserData::getUserId() const {
    if (!hasRecord()) return "0";
    return textField("guid").value_or("");
}

int64_t UserData::getUserCode() const {
    if (!hasRecord()) return -1;
    const Json& code = Record::field(userData, "code");
    // A code sent as text, such as "123", gives -1 and is not converted.
    return code.is_number() ? Record::asInt64(code, -1) : -1;
}

std::string UserData::getName() const {
    return textField("nickName").value_or("No User");
}

int UserData::getSex() const {
    if (!hasRecord()) return 0;
    const Json& sex = Record::field(userData, "sex");
    return sex.is_number() ? Record::asInt(sex) : 0;
}

std::optional<std::string> UserData::getHead() const {
    const std::string defaultHead = ResConfig::COMMON_DEFAULT_HEAD;
    if (!hasRecord()) return defaultHead;
    const bool hasUrl = Record::find(userData, "headimgurl") != nullptr;
    const bool hasAvatar = Record::find(userData, "avatar") != nullptr;
    const auto url = textField("headimgurl");
    // `avatar` counts only when `headimgurl` is missing or empty text. With `headimgurl` "" and
    // `avatar` "a.png" the answer is "a.png"; with `headimgurl` "" and no `avatar` it is the
    // default head.
    if (!hasUrl || (url && url->empty() && hasAvatar)) {
        if (!hasAvatar) return std::nullopt;
        const auto avatar = textField("avatar");
        return avatar && !avatar->empty() ? *avatar : defaultHead;
    }
    // A number or a text without "http" in it gives the default head, even if an `avatar` is
    // present.
    return url && url->find("http") != std::string::npos ? *url : defaultHead;
}

void UserData::updateHead(const std::string& picture) {
    // Writing a key into a null Json would turn it into an object, and hasRecord() would then
    // report a record that was never received.
    if (hasRecord()) userData["avatar"] = picture;
}

void UserData::updateHeadFrame(int64_t attireId) {
    // Stored as text, 12 as "12", because getHeadFrame() reads a number as absent.
    updateHeadFrame(std::to_string(attireId));
}

void UserData::updateHeadFrame(const std::string& attireId) {
    if (hasRecord()) userData["avatarFrame"] = attireId;
}

std::optional<std::string> UserData::getHeadFrame() const {
    if (!hasRecord()) return std::string();
    return textField("avatarFrame");
}

std::string UserData::getLocation() const {
    return textField("location").value_or("");
}

std::string UserData::getLocationDesc() const {
    const std::string text = getLocation();
    if (text.empty()) return kNoLocation;
    // The location is JSON held inside a text field, so it is parsed at each call. Both parts are
    // required: a city without a district gives the no-location text.
    const Json place = JsonText::parse(text);
    const std::string city = nonEmptyText(place, "city");
    const std::string district = nonEmptyText(place, "district");
    if (city.empty() || district.empty()) return kNoLocation;
    return city + " " + district;
}

const Json* UserData::binding(const char* key) const {
    // The pointer leads into `bindInfo`, so use it before that value is changed or replaced.
    return Record::find(bindInfo, key);
}

std::string UserData::bindingText(const char* key, const char* field) const {
    const Json* record = binding(key);
    return record ? nonEmptyText(*record, field) : std::string();
}

bool UserData::isBindPhone() const {
    // Presence of the entry alone counts. An entry without a `phone` text is bound here, while
    // getBindPhoneDesc() still shows the unbound text.
    return binding("bindPhoneInfo") != nullptr;
}
bool UserData::isBindWechat() const {
    return binding("bindWxInfo") != nullptr;
}
bool UserData::isBindIDCard() const {
    return binding("bindCardInfo") != nullptr;
}

std::string UserData::getBindPhone() const {
    return bindingText("bindPhoneInfo", "phone");
}
std::string UserData::getBindWechat() const {
    return bindingText("bindWxInfo", "nickName");
}

Json UserData::getBindIDCard() const {
    const Json* record = binding("bindCardInfo");
    // Returns a copy, which stays valid when `bindInfo` is replaced later.
    return record ? *record : Json();
}

std::string UserData::getBindPhoneDesc() const {
    const std::string phone = getBindPhone();
    return phone.empty() ? kNotBound : phone;
}

std::string UserData::getBindWechatDesc() const {
    const std::string name = getBindWechat();
    return name.empty() ? kNotBound : name;
}

std::string UserData::getBindIDDesc() const {
    const std::string id = bindingText("bindCardInfo", "idCard");
    return id.empty() ? kNotVerified : id;
}
