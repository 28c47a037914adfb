#pragma once

#include <string>

// Follows the jump descriptor of an activity (a JSON text): a web page or a part of the client.
// Stateless. A descriptor that does not decode, or names another type or model, does nothing.
class JumpController {
public:
    static void jumpToModel(const std::string& descriptor);
    // Whether the edition has that client game.
    static bool checkGameExist(int gameId);
    // A server-given page opens only over http or https; any other scheme could reach local
    // files or run script in the web view.
    static bool isWebAddress(const std::string& url);
};
