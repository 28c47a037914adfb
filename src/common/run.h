#pragma once

namespace common {
// The common area's start root: once per run, merges the common texture map and makes the
// default head the placeholder of network images, and registers the area's event listeners.
void run();
}  // namespace common
