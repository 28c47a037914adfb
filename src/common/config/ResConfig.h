#pragma once

// The common area's resource paths: the two interface sounds, the folder prefixes of the
// common layouts and item pictures, the share folder and the default head picture.
struct ResConfig {
    static constexpr const char* BUTTON_CLICK_EFF = "common/sound/button_click.mp3";
    static constexpr const char* PANEL_CLOSE_EFF = "common/sound/panel_close.mp3";
    static constexpr const char* COMMON_LAYOUT_PATH = "common.layout.";
    static constexpr const char* COMMON_ITEM_PATH = "common/items/";
    static constexpr const char* COMMON_ATTIRED_HEAD = "common/attired/head/";
    static constexpr const char* COMMON_ATTIRED_HEADFRAME = "common/attired/headFrame/";
    static constexpr const char* COMMON_SD_DIR_SHARE = "share/";
    static constexpr const char* COMMON_DEFAULT_HEAD = "common/common/cmn_img_load.jpg";
    // The default table pictures of the waiting room.
    static constexpr const char* COMMON_ATTIRED_DESK = "common/attired/desk/";
};
