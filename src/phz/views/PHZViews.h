#pragma once

namespace phz {

// Registers the table screens under their module paths: the scene and its background, the
// mode layers, the panels and the nodes the round engine and other screens create by path.
// The game's start calls it once, before the round engine starts.
void registerViews();

}  // namespace phz
