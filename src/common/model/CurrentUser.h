#pragma once

#include <functional>

class UserData;

// Where the item and attire controllers find the logged-in player: the login controller's
// current user, unless a source was set (a tool or test that logs in by other means).
class CurrentUser {
public:
    using Source = std::function<UserData*()>;
    // nullptr before the first accepted login, and without a director.
    static UserData* get();
    // An empty source goes back to the login controller.
    static void setSource(Source source);
};
