#pragma once

class PkgMap;

// The ids of the older scheme's two test messages.
struct PkgDefines {
    static constexpr int ID_DceTest = 513;
    static constexpr int ID_DseTest = 1025;
    // Registers the two test messages under their ids.
    static void addPkgs(PkgMap& map);
};
