#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"

// The record of the logged-in player, built anew from every accepted login reply. It keeps the
// server's user record (`userInfo`) as received and reads its fields with fixed defaults, so a
// field that is missing or of the wrong type never throws. The player-service module writes
// `userData` and `bindInfo` in place after profile changes and bindings; those changes are not
// written back into the saved login record. Not a singleton: one instance per accepted login.
class UserData {
public:
    // `userInfo` is the server's user record, or null when there is none.
    explicit UserData(Json userInfo = nullptr);

    void updateServerData(Json record);
    void updateBindInfo(Json record);

    const std::string& getToken() const { return token; }
    // The saved login record: {userInfo, token}.
    std::string toString() const;

    // `guid`; empty text when the record has none; "0" when there is no record at all.
    std::string getUserId() const;
    // `code`; -1 when absent.
    int64_t getUserCode() const;
    // `nickName`; "No User" when absent.
    std::string getName() const;
    // `sex`; 0 when absent.
    int getSex() const;
    // The head picture to show; nullopt when the record names none at all. Callers treat nullopt,
    // empty text and the default head alike as a player without a head.
    std::optional<std::string> getHead() const;
    // Sets `avatar`; ignored without a record.
    void updateHead(const std::string& picture);
    // Sets `avatarFrame` to the id as text (empty text takes the frame off); ignored without a
    // record.
    void updateHeadFrame(int64_t attireId);
    void updateHeadFrame(const std::string& attireId);
    // `avatarFrame`; nullopt when never set, empty text without a record.
    std::optional<std::string> getHeadFrame() const;
    // `location` (JSON text); empty text when absent.
    std::string getLocation() const;
    // "city district" of the location, or "未授权定位" when it has no city and district.
    std::string getLocationDesc() const;

    bool isBindPhone() const;
    bool isBindWechat() const;
    bool isBindIDCard() const;
    std::string getBindPhone() const;
    std::string getBindWechat() const;
    // The whole identity-card binding, or null.
    Json getBindIDCard() const;
    std::string getBindPhoneDesc() const;
    std::string getBindWechatDesc() const;
    std::string getBindIDDesc() const;

    // Public as the player-service module writes into the first two directly.
    Json userData;
    Json bindInfo = Json::object();
    std::string token;

private:
    bool hasRecord() const { return userData.is_object(); }
    // The text field of the user record, or nullopt when absent or not text.
    std::optional<std::string> textField(const char* key) const;
    const Json* binding(const char* key) const;
    std::string bindingText(const char* key, const char* field) const;
};
