#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}
class TokenCipher;
class UserData;

// The login controller's saved login: the record of the last accepted login per gateway, its
// token sealed at rest (a plain token of an earlier build is sealed on its first read), and the
// last user id. Main thread only.
class LoginRecordStore {
public:
    explicit LoginRecordStore(eng::Director& director);
    ~LoginRecordStore();
    LoginRecordStore(const LoginRecordStore&) = delete;
    LoginRecordStore& operator=(const LoginRecordStore&) = delete;

    // Fixes the gateway of the saved records at its first use in the run.
    void fixGateway(const std::string& host, int port);
    bool hasRecord();
    // The saved record of this gateway, its token in clear, or nothing when there is none or
    // it cannot be read.
    std::optional<Json> readRecord();
    // Saves the record text (the token sealed); an empty text clears the record.
    void writeRecord(const std::string& text);
    // Saves the user's record and id after an accepted login.
    void saveUser(const UserData& user);
    // The last logged-in user id (empty when none).
    std::string getSaveUserId();

private:
    // The key of this gateway's saved record; the gateway is fixed at its first use.
    std::string recordKey();
    TokenCipher& cipher();

    eng::Director& director_;
    std::unique_ptr<TokenCipher> cipher_;
    // The gateway host and port, fixed at its first use in the run.
    std::string gatewaySuffix_;
};
