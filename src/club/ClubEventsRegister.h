#pragma once

// The club's listeners for the rest of the run, under the tag "CLUB_CUSTOM_EVENT": a lost
// connection drops the club's data once until the next login; a login asks for the private
// room templates; the lobby's create request opens the set-rules panel. The close counter
// lives on the director.
class ClubEventsRegister {
public:
    static constexpr const char* TAG = "CLUB_CUSTOM_EVENT";

    static void registerListeners();
    static int grpcCloseCount();
};
