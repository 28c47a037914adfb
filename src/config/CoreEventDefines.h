/*
 * Gives the core's events shared string constants, so a misspelt name fails to compile instead of
 * naming an event nobody listens for. They are inline, so including the header in many sources
 * adds no duplicate definitions. Compare them by text: `==` on two `const char*` compares
 * addresses.
 */
#pragma once

// The core's own event names. The background and foreground texts double as the command
// names the embedded chat app expects.
inline constexpr const char* CORE_SCENE_ENTER = "CORE_SCENE_ENTER";
inline constexpr const char* CORE_CHANGE_ORIENTATION = "CORE_CHANGE_ORIENTATION";
inline constexpr const char* CORE_PANEL_ONLOAD = "CORE_PANEL_ONLOAD";
inline constexpr const char* CORE_PANEL_ONDESTROY = "CORE_PANEL_ONDESTROY";
// Here and on the next line the text differs from the constant's name, so a literal
// "CORE_ENTER_BACKGROUND" would not match.
inline constexpr const char* CORE_ENTER_BACKGROUND = "enterBackground";
inline constexpr const char* CORE_ENTER_FOREGROUND = "enterForeground";
inline constexpr const char* CORE_BACK_TIMEOVER = "CORE_BACK_TIMEOVER";
inline constexpr const char* CORE_WINDOW_RESIZE = "CORE_WINDOW_RESIZE";
inline constexpr const char* CORE_NEXT_DAY = "CORE_NEXT_DAY";
inline constexpr const char* CORE_SHOW_LOADING = "CORE_SHOW_LOADING";
inline constexpr const char* CORE_HIDE_LOADING = "CORE_HIDE_LOADING";
inline constexpr const char* CORE_SHOW_TOAST = "CORE_SHOW_TOAST";
inline constexpr const char* CORE_ALERT_EXIT = "CORE_ALERT_EXIT";
inline constexpr const char* CORE_GRPC_CONNECTED = "CORE_GRPC_CONNECTED";
inline constexpr const char* CORE_GRPC_CLOSE = "CORE_GRPC_CLOSE";
inline constexpr const char* CORE_NET_ERROR = "CORE_NET_ERROR";
inline constexpr const char* CORE_GRPC_CLIENT_UPDATE = "CORE_GRPC_CLIENT_UPDATE";
inline constexpr const char* CORE_GRPC_CLIENT_KICK = "CORE_GRPC_CLIENT_KICK";
