#pragma once

// Registers the match screens under their module paths, once per director.
namespace match {
void registerViews();
}
