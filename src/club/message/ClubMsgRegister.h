#pragma once

#include <vector>

struct CallDescriptor;

// The club's 63 server messages, registered once at the club's start in the group "club",
// each with its fixed handler where it has one.
class ClubMsgRegister {
public:
    static void registerAll();
    // The descriptors in the order of registration.
    static const std::vector<const CallDescriptor*>& descriptors();
};
