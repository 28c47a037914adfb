#include "common/controller/LoginRecordStore.h"

#include "common/controller/HostController.h"
#include "common/controller/LoginController.h"
#include "common/model/TokenCipher.h"
#include "common/model/UserData.h"
#include "core/Global.h"
#include "core/message/JsonText.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"
#include "record/Record.h"

namespace {

constexpr const char* TAG = LoginController::TAG;

}  // namespace

LoginRecordStore::LoginRecordStore(eng::Director& director) : director_(director) {}

LoginRecordStore::~LoginRecordStore() = default;

void LoginRecordStore::fixGateway(const std::string& host, int port) {
    if (gatewaySuffix_.empty()) gatewaySuffix_ = host + ":" + std::to_string(port);
}

std::string LoginRecordStore::recordKey() {
    if (gatewaySuffix_.empty()) {
        const auto [host, port] = HostController::getInstance().getK8sHost();
        fixGateway(host, port);
    }
    return std::string(LoginController::CURUSER_KEY) + gatewaySuffix_;
}

TokenCipher& LoginRecordStore::cipher() {
    if (!cipher_) cipher_ = std::make_unique<TokenCipher>(director_.getService<eng::FileUtils>().getWritablePath());
    return *cipher_;
}

bool LoginRecordStore::hasRecord() {
    const std::string text = director_.getService<eng::KeyValueStore>().getStringForKey(recordKey());
    return !text.empty();
}

std::optional<Json> LoginRecordStore::readRecord() {
    const std::string text = director_.getService<eng::KeyValueStore>().getStringForKey(recordKey());
    if (text.empty()) return std::nullopt;
    Json record = JsonText::parse(text);
    if (!Record::field(record, "userInfo").is_object()) {
        printLog(TAG, "the saved login record is not a record");
        return std::nullopt;
    }
    const std::string token = Record::text(record, "token");
    if (TokenCipher::isSealed(token)) {
        const std::optional<std::string> plain = cipher().open(token);
        if (!plain) {
            printLog(TAG, "the saved login token cannot be opened");
            return std::nullopt;
        }
        record["token"] = *plain;
        return record;
    }
    // A record of an earlier build kept the token in clear: it is protected from now on.
    record["token"] = token;
    if (!token.empty()) writeRecord(record.dump());
    return record;
}

void LoginRecordStore::writeRecord(const std::string& text) {
    auto& store = director_.getService<eng::KeyValueStore>();
    if (text.empty()) {
        store.setStringForKey(recordKey(), "");
        return;
    }
    Json record = JsonText::parse(text);
    if (!record.is_object()) return;
    const std::string token = Record::text(record, "token");
    if (!token.empty()) {
        // Never in clear: without a key the record is kept without its token.
        record["token"] = cipher().seal(token).value_or("");
    }
    store.setStringForKey(recordKey(), record.dump());
}

void LoginRecordStore::saveUser(const UserData& user) {
    writeRecord(user.toString());
    director_.getService<eng::KeyValueStore>().setStringForKey(LoginController::CURUSER_UID_KEY, user.getUserId());
}

std::string LoginRecordStore::getSaveUserId() {
    return director_.getService<eng::KeyValueStore>().getStringForKey(LoginController::CURUSER_UID_KEY);
}
