#pragma once

#include <set>
#include <string>

// The custom events that the native side may raise through the bridge. A text from outside
// must not raise arbitrary events of the system, so only names that the system defines pass:
// the core's own names, and those a module declares when it defines an event that its native
// class raises. Main thread only.
class NativeEventNames {
public:
    NativeEventNames();

    void define(const std::string& name) { names_.insert(name); }
    bool isDefined(const std::string& name) const { return names_.count(name) != 0; }

private:
    std::set<std::string> names_;
};
