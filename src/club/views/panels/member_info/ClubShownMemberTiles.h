#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "engine/core/NodeRef.h"

class ClubMemberInfoHeadNode;
class ClubMember;

// The member tiles on screen, filed by the member they show, so that UPDATE_MEMBER reaches
// only the tiles of the member it names: a grid keeps dozens of tiles on screen, and updates
// come in bursts (a page of remarks, a ban switched for many). It listens for the event once,
// turns the token into the member once, and tells each tile filed under that member's token
// or under its club and guid (the tile decides what it does with it). The tiles told bind
// once at the start of the next frame. One per director, made by the club start; main thread
// only.
class ClubShownMemberTiles : public Service<ClubShownMemberTiles> {
public:
    ClubShownMemberTiles() = default;
    ~ClubShownMemberTiles();

    // Files `tile` under the member it shows, in place of where it was filed before.
    void show(ClubMemberInfoHeadNode& tile);
    void hide(const ClubMemberInfoHeadNode& tile);
    // Binds the tile's pending update at the start of the next frame, with every other tile
    // updated until then.
    void bindBeforeNextFrame(ClubMemberInfoHeadNode& tile);

    // The club and guid a member is filed under.
    static std::string keyOf(const ClubMember& member);

private:
    struct Filed {
        int64_t ref = 0;
        std::string key;
        eng::NodeRef node;
    };

    void onUpdate(const Json& event);
    void unfile(const ClubMemberInfoHeadNode* tile, const Filed& filed);
    void bindUnbound();

    bool listening_ = false;
    std::vector<eng::NodeRef> unbound_;
    std::unordered_map<const ClubMemberInfoHeadNode*, Filed> tiles_;
    std::unordered_multimap<int64_t, const ClubMemberInfoHeadNode*> byRef_;
    std::unordered_multimap<std::string, const ClubMemberInfoHeadNode*> byKey_;
};
