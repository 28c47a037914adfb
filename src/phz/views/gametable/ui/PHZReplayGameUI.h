#pragma once

#include "core/view/BaseNode.h"

namespace phz {

class PHZReplayController;
class PHZReplayData;

// The controls of a replayed table: a menu button opens and closes a column with previous,
// next, pause, speed, open hands, exit and rules. It takes every touch meant for the table
// beneath. Removing it pauses the replay of the recording it was made for; a later recording,
// which replaces these controls as its table comes up, plays on.
class PHZReplayGameUI : public BaseNode {
public:
    static constexpr const char* MODULE_PATH = "phz.views.gametable.ui.PHZReplayGameUI";
    static constexpr const char* CLS_NAME = "PHZReplayGameUI";
    static constexpr const char* LISTENER_TAG = "PHZ_REPLAY_GAMEUI";

    PHZReplayGameUI();

    // The speed button's picture for a replay speed.
    static const char* speedImage(double speed);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void makeSwallowLayer();
    void bindButtons();
    void greyMissingNeighbours();
    void bind(const char* path, std::function<void()> action);
    void setImage(const char* path, const char* key);
    eng::Node* node(const char* path) const;
    static PHZReplayController* replay();

    // The recording current when the controls were made. Only compared, never read: a new
    // recording is made while the old one still exists, so the two never share an address.
    const PHZReplayData* recording_ = nullptr;
};

}  // namespace phz
