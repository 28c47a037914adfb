#pragma once

#include <functional>
#include <optional>

#include "engine/core/ActionHandle.h"

namespace phz {

class PHZGameData;

// The entry into the table scene: asks the scene manager for it (again when a request was dropped),
// and once it is up sets its mode layer and replay controls and runs the step that waited for it.
// Reaches the scene only through the interface it implements. A section of the round controller,
// which owns it. Main thread only.
class PHZSceneEntry {
public:
    static constexpr int ENTRY_ATTEMPTS = 3;

    explicit PHZSceneEntry(const PHZGameData& game) : game_(game) {}
    ~PHZSceneEntry();
    PHZSceneEntry(const PHZSceneEntry&) = delete;
    PHZSceneEntry& operator=(const PHZSceneEntry&) = delete;

    // Runs `ready` once the table scene is up: at once when it runs already, else when the
    // entry is over. A newer entry's step replaces one still waiting.
    void enterGameScene(std::function<void()> ready);
    // The scene manager's word that the table scene it was asked for is up.
    void onSceneReady();
    bool isGameSceneRunning() const;

private:
    struct Entry {
        std::function<void()> ready;
        bool requested = false;
        int attempts = 0;
    };

    void requestScene();
    void watchSceneEntry();
    void prepareRunningScene();

    const PHZGameData& game_;
    std::optional<Entry> entry_;
    std::optional<eng::ActionHandle> entryWatch_;
};

}  // namespace phz
