#pragma once

// Settings of the lobby that other areas read.
namespace LobbySettings {

// The one share picture: a capture of the screen written under this name in the writable
// directory, which the share panel then sends.
inline constexpr const char* LOBBY_SHARE_IMAGE_NAME = "share_image.png";

}  // namespace LobbySettings
