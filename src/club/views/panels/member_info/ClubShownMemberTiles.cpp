/*
 * Routes member updates to the tiles that show the member. show and hide keep three maps in step:
 * `tiles_` holds how each tile is filed, while `byRef_` and `byKey_` lead from a token or a club
 * and guid to the tiles. onUpdate collects tiles from both indexes and tells each once; a tile may
 * then queue itself through bindBeforeNextFrame to be bound in one batch.
 */
#include "club/views/panels/member_info/ClubShownMemberTiles.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "club/config/ClubEventConfig.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubMember.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"
#include "core/event/EventUtils.h"
#include "engine/core/Director.h"
#include "record/Record.h"

namespace {

template <class Map, class Key>
void eraseEntry(Map& map, const Key& key, const ClubMemberInfoHeadNode* tile) {
    // Several tiles may show one member, so only this tile's entry goes; erasing by key would drop
    // the others too.
    auto [first, last] = map.equal_range(key);
    for (auto it = first; it != last; ++it) {
        if (it->second == tile) {
            map.erase(it);
            return;
        }
    }
}

template <class Map, class Key>
void collect(const Map& map, const Key& key, std::vector<const ClubMemberInfoHeadNode*>& into) {
    auto [first, last] = map.equal_range(key);
    for (auto it = first; it != last; ++it) {
        // A tile usually matches by token and by key, and must be told only once.
        if (std::find(into.begin(), into.end(), it->second) == into.end()) into.push_back(it->second);
    }
}

}  // namespace

ClubShownMemberTiles::~ClubShownMemberTiles() {
    if (listening_) EventUtils::removeAllListeners(this);
}

std::string ClubShownMemberTiles::keyOf(const ClubMember& member) {
    std::string key = Record::asId(member.clubId());
    // The separator keeps pairs apart: club 1 with guid "23" and club 12 with guid "3" would both
    // give "123".
    key += '\n';
    key += member.guid();
    return key;
}

void ClubShownMemberTiles::show(ClubMemberInfoHeadNode& tile) {
    const std::shared_ptr<ClubMember>& member = tile.member();
    if (!member) {
        hide(tile);
        return;
    }
    Filed filed{member->ref(), keyOf(*member), tile.getRef()};
    const auto it = tiles_.find(&tile);
    if (it != tiles_.end()) {
        // A tile bound again to the member it shows stays where it is.
        if (it->second.ref == filed.ref && it->second.key == filed.key) return;
        // Needs the old ref and key, so it runs before the entry holding them is erased.
        unfile(&tile, it->second);
        tiles_.erase(it);
    }
    byRef_.emplace(filed.ref, &tile);
    byKey_.emplace(filed.key, &tile);
    // Moves `filed` away, so both indexes are filled from it first.
    tiles_.emplace(&tile, std::move(filed));
    if (!listening_) {
        listening_ = true;
        EventUtils::registeEventListener(this, clubEventConfig::UPDATE_MEMBER,
                                         [this](Json& event) { onUpdate(event); });
    }
}

// The maps hold plain pointers that do not clear themselves, so a tile must be hidden before it is
// destroyed. A tile not filed is ignored.
void ClubShownMemberTiles::hide(const ClubMemberInfoHeadNode& tile) {
    const auto it = tiles_.find(&tile);
    if (it == tiles_.end()) return;
    unfile(&tile, it->second);
    tiles_.erase(it);
}

void ClubShownMemberTiles::bindBeforeNextFrame(ClubMemberInfoHeadNode& tile) {
    eng::Director* director = eng::Director::getInstance();
    if (!director) {
        tile.bindPendingUpdate();
        return;
    }
    unbound_.push_back(tile.getRef());
    // Only the first tile queued schedules the batch: three tiles updated in one frame share one
    // call.
    if (unbound_.size() == 1) director->nextTick([this] { bindUnbound(); });
}

void ClubShownMemberTiles::bindUnbound() {
    std::vector<eng::NodeRef> tiles;
    // Emptying the queue first lets a tile that queues itself while binding start a new batch for
    // a later tick, without disturbing this loop.
    tiles.swap(unbound_);
    for (const eng::NodeRef& ref : tiles) {
        if (auto* tile = static_cast<ClubMemberInfoHeadNode*>(ref.get())) tile->bindPendingUpdate();
    }
}

void ClubShownMemberTiles::unfile(const ClubMemberInfoHeadNode* tile, const Filed& filed) {
    eraseEntry(byRef_, filed.ref, tile);
    eraseEntry(byKey_, filed.key, tile);
}

void ClubShownMemberTiles::onUpdate(const Json& event) {
    const Json& token = Record::field(Record::field(event, "data"), "member");
    if (!token.is_number_integer()) return;
    const std::shared_ptr<ClubMember> changed = ClubLiveRefs::getInstance().member(token);
    std::vector<const ClubMemberInfoHeadNode*> heard;
    collect(byRef_, token.get<int64_t>(), heard);
    // Reaches tiles that hold the same member under another token. When the token gives no member,
    // the tiles filed under the token itself are still told.
    if (changed) collect(byKey_, keyOf(*changed), heard);
    // Taken by reference first: a tile told may rebind, or close, the others.
    std::vector<eng::NodeRef> refs;
    refs.reserve(heard.size());
    // at() throws for a tile that is not filed, so this relies on the indexes never naming a tile
    // that `tiles_` lacks.
    for (const auto* tile : heard) refs.push_back(tiles_.at(tile).node);
    for (const eng::NodeRef& ref : refs) {
        if (auto* tile = static_cast<ClubMemberInfoHeadNode*>(ref.get()))
            tile->onMemberUpdate(token.get<int64_t>(), changed);
    }
}
