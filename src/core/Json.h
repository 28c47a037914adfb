#pragma once

#include <nlohmann/json.hpp>

// Server records and event data travel as JSON values everywhere in the system.
using Json = nlohmann::json;
