/*
 * Two tables of texture keys pin down how a picture's look is chosen from its path: cardValue
 * reads a card number from the key alone, while resolve also weighs the size and an optional JSON
 * hint. Both are asked directly, without a resource tree or written files, so a new naming case
 * needs just another row.
 */
#include "assetgen/ArtResolver.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using assetgen::ArtResolver;
using assetgen::TextureEntry;

// The result has three meanings: 1 to 20 is a face, 0 is a back, and no value means the picture is
// not a card. A number counts only below a card folder, so "12.png" alone gives nothing, 21 is out
// of range, and the prefix of "desk_7" is dropped to give 7.
TEST(ArtResolver, CardFoldersNameFacesAndBacks) {
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"game/card/hand/12.png", 12},
        {"phz/cards/desk/1.png", 1},
        {"game/CardBig/20.png", 20},
        {"game/card/hand/back.png", 0},
        {"game/card/card_back.png", 0},
        {"game/card/21.png", std::nullopt},
        {"game/card/hand/tag.png", std::nullopt},
        {"common/demo/card_tail.png", std::nullopt},
        {"card/7.png", 7},
        {"phz/game/card_desk/desk_7.png", 7},
        {"phz/game/card_show/show_back.png", 0},
        {"phz/game/cardfx/hu_type_bg.png", std::nullopt},
        {"12.png", std::nullopt},
    };
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(ArtResolver::cardValue(key), value) << key;
    }
}

TEST(ArtResolver, NamesAndHintsChooseTheLook) {
    struct Case {
        const char* key;
        int w, h;
        const char* hint;  // JSON or ""
        const char* kind;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"common/common/cmn_check_box_bg.png", 53, 54, "", "checkbox_off", ""},
        {"common/common/cmn_checkbox_sel.png", 53, 54, "", "checkbox_on", ""},
        {"common/setting/eff_on.png", 101, 34, "", "switch_on", ""},
        {"common/rewards/ok_button.png", 278, 86, "", "button", "确定"},
        {"common/rewards/use_button.png", 278, 86, "", "button", "使用"},
        {"lobby/common/lobby_btn_close.png", 60, 60, "", "close", ""},
        {"common/common/cmn_btn_55.png", 278, 86, R"({"kind": "button", "tone": "green"})", "button", ""},
        {"game/gametable/table_bg.jpg", 1334, 750, "", "baize", ""},
        {"lobby/bg/lobby_bg2.jpg", 1334, 750, "", "backdrop", ""},
        {"common/common/cmn_lin4_4.png", 2, 413, "", "divider", ""},
        {"game/card/hand/3.png", 60, 180, R"({"caption": "x"})", "card", "x"},
        {"common/common/cmn_img_load.jpg", 136, 136, "", "avatar", ""},
        {"phz/game/seat/avatar_default.png", 96, 96, "", "avatar", ""},
    };
    for (const auto& c : cases) {
        TextureEntry e;
        e.key = c.key;
        e.w = c.w;
        e.h = c.h;
        e.hasSize = true;
        // An empty hint text reaches resolve as a null pointer, not as an empty object. The parsed
        // JSON is held in this scope because resolve is handed its address.
        const nlohmann::json hint = *c.hint ? nlohmann::json::parse(c.hint) : nlohmann::json();
        const auto spec = ArtResolver::resolve(e, *c.hint ? &hint : nullptr);
        EXPECT_EQ(spec.kind, c.kind) << c.key;
        EXPECT_EQ(spec.caption, c.caption) << c.key;
    }
}
