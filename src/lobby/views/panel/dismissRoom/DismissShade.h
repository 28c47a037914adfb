#pragma once

namespace eng {
class Node;
}

// The clear full-screen layer behind a dismissal dialog that takes every touch while the
// dialog shows, so nothing below it can be touched.
class DismissShade {
public:
    static void addTo(eng::Node& dialog);
};
