/*
 * Hands its name and layout path to BaseScene and adds nothing.
 */
#include "lobby/views/bg/LobbyBg.h"

LobbyBg::LobbyBg() : BaseScene("LobbyBg", LAYOUT_PATH) {}
