/*
 * Fills a PkgMap with two message names through setPkg, which refuses taken ids.
 */
#include "core/net/PkgDefines.h"

#include "core/net/PkgMap.h"

void PkgDefines::addPkgs(PkgMap& map) {
    map.setPkg(ID_DceTest, "DceTest");
    map.setPkg(ID_DseTest, "DseTest");
}
