#pragma once

#include <functional>

namespace eng {
class Director;
}
class UserData;

// Where the item and attire controllers find the logged-in player: the login controller's
// current user, unless a source was set (a tool or test that logs in by other means).
class CurrentUser {
public:
    using Source = std::function<UserData*()>;
    // Makes the director's slot of the source (the common start does).
    static void createSource(eng::Director& director);
    // nullptr before the first accepted login, and without a director.
    static UserData* get();
    // An empty source goes back to the login controller. Needs a director (std::logic_error
    // without one), but for an empty source.
    static void setSource(Source source);
};
