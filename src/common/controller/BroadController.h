#pragma once

// The marquee's server side: asks the broadcast list after every accepted login.
// One per director; main thread only.
class BroadController {
public:
    static BroadController& getInstance();

    // Sends `player_getSystemRadio` {gameId}.
    void sendGetBroad();
};
