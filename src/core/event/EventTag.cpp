#include "core/event/EventTag.h"

#include <cstdio>

// Object tags start with a control character so that no text tag can take their place.
EventTag::EventTag(const void* owner) {
    if (!owner) return;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "\x01%p", owner);
    key_ = buffer;
}
