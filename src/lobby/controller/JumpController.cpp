/*
 * Decodes an activity's descriptor and routes it by jumpType, then by jumpModel for parts of the
 * client. Rated and timed jumps first pick a game, check that the edition has it and store it as
 * the gold lobby's selection, because enterGoldRate and enterTimerMatch take the game from there.
 * If that step fails, nothing is entered.
 */
#include "lobby/controller/JumpController.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "common/views/DisplayUtils.h"
#include "core/Json.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "core/message/JsonText.h"
#include "lobby/controller/GoldLobbyController.h"
#include "lobby/controller/LobbyRoomController.h"
#include "match/controller/RateMatchController.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace {

void log(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log(text);
}

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    // Without this check the comparison below would read past the end of a shorter text.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

void openWeb(const Json& jump) {
    const Json address = jump.value("url", Json());
    if (!address.is_string() || address.get<std::string>().empty()) return;
    const std::string url = address.get<std::string>();
    if (!JumpController::isWebAddress(url)) {
        log("jump refused: not a web address");
        return;
    }
    DisplayUtils::openRnWebview(url);
}

// `mallRegion` as a number; an absent or non-numeric one opens the mall at its default region.
void openMall(const Json& jump) {
    Json data = Json::object();
    const Json region = jump.value("mallRegion", Json());
    if (region.is_number()) {
        data["mallRegion"] = region;
    } else if (region.is_string()) {
        const std::string text = region.get<std::string>();
        // The text "2" parses to a number and is passed on; "[2]" parses to a list and is left
        // out.
        const Json parsed = JsonText::parse(text);
        if (!text.empty() && parsed.is_number()) data["mallRegion"] = parsed;
    }
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, data);
}

// The game a rated or timed jump names: the selected gold-lobby game unless `jumpLobby` names
// another; the chess game has no client game id, so none is found for it.
std::optional<int> jumpGame(const Json& jump) {
    switch (Record::integer(jump, "jumpLobby", -1)) {
        case LobbyEnums::jumpLobby::PHZ:
            return PLT_CLIENT_GAME_ID_PHZ;
        case LobbyEnums::jumpLobby::PDK:
            return PLT_CLIENT_GAME_ID_PDK;
        case LobbyEnums::jumpLobby::HZMJ:
            return PLT_CLIENT_GAME_ID_MJ;
        case LobbyEnums::jumpLobby::XQ:
            return std::nullopt;
        default:
            return GoldLobbyController::getInstance().getSelectGameId();
    }
}

// Selects the jump's game when the edition has it; false (nothing changed) otherwise.
bool selectJumpGame(const Json& jump) {
    const std::optional<int> game = jumpGame(jump);
    // The empty result must be tested first, as it cannot be dereferenced.
    if (!game || !JumpController::checkGameExist(*game)) return false;
    // This also writes the choice to the stored setting, so a jump changes the game selected at
    // later starts.
    GoldLobbyController::getInstance().setSelectGameId(*game);
    return true;
}

void jumpToRated(const Json& jump) {
    if (!selectJumpGame(jump)) return;
    // A missing or negative rate becomes 0, which stands for no particular rate. A rate of 20
    // without the fast start calls jumpRateMatchRoom(20, false); a rate of 0 opens the general
    // rated entry instead. With the fast start even 0 is passed on.
    const int rate = std::max(0, Record::integer(jump, "normalRate", -1));
    if (Record::integer(jump, "normalFastStart", -1) == 1) {
        RateMatchController::getInstance().jumpRateMatchRoom(rate, true);
    } else if (rate == 0) {
        GoldLobbyController::getInstance().enterGoldRate();
    } else {
        RateMatchController::getInstance().jumpRateMatchRoom(rate, false);
    }
}

}  // namespace

bool JumpController::checkGameExist(int gameId) {
    const std::vector<int>& games = PlatformManager::getInstance().getClientGameList();
    return std::find(games.begin(), games.end(), gameId) != games.end();
}

bool JumpController::isWebAddress(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

void JumpController::jumpToModel(const std::string& descriptor) {
    if (descriptor.empty()) return;
    const Json jump = JsonText::parse(descriptor);
    // The helpers read the descriptor by member name, so a list, a number or a text ends here.
    if (!jump.is_object()) return;
    const int type = Record::integer(jump, "jumpType", -1);
    if (type == LobbyEnums::jumpType::WEB) {
        openWeb(jump);
        return;
    }
    if (type != LobbyEnums::jumpType::MODEL) return;
    switch (Record::integer(jump, "jumpModel", -1)) {
        case LobbyEnums::jumpModel::NORMAL:
            jumpToRated(jump);
            break;
        case LobbyEnums::jumpModel::PERSONAL:
            LobbyRoomController::getInstance().enterLobby({}, true);
            break;
        case LobbyEnums::jumpModel::MATCH:
            if (selectJumpGame(jump)) GoldLobbyController::getInstance().enterTimerMatch();
            break;
        case LobbyEnums::jumpModel::MALL:
            openMall(jump);
            break;
        default:
            break;
    }
}
