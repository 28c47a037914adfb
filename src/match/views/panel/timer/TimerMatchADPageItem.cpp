#include "match/views/panel/timer/TimerMatchADPageItem.h"

#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchLobbyData.h"

TimerMatchADPageItem::TimerMatchADPageItem(const TimerMatchLobbyData& banner) : record_(banner.getServerData()) {
    setContentSize({WIDTH, HEIGHT});
    if (const auto url = banner.getBackgroundUrl(); url && !url->empty()) {
        ResManager::SpriteOptions options;
        options.size = eng::Size{WIDTH, HEIGHT};
        // Until the picture arrives, and for good when it never does, the hall's own backdrop
        // behind the pages shows: not the stand-in head of a missing web picture stretched over it.
        options.noPlaceholder = true;
        std::unique_ptr<eng::Sprite> picture = ResManager::getInstance().loadSprite(*url, std::move(options));
        picture->setPosition(WIDTH / 2, HEIGHT / 2);
        addChild(std::move(picture), 0, "picture");
    }
    NodeEx::addNodeClick(*this, [this] {
        // The banner's own copy: a hall reloaded meanwhile leaves its link as it was shown.
        const TimerMatchLobbyData banner(record_);
        if (TimerMatchController* controller = TimerMatchController::find()) controller->jumpToAdsTarget(&banner);
    });
}
