#pragma once

// The tests' players answer offers as a plain player does (peer/PeerAnswers.h).
#include "peer/PeerAnswers.h"

namespace roomtest {

using peer::answerOf;
using peer::ownEntry;

}  // namespace roomtest
