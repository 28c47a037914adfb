#pragma once

// The voice module's events.
inline constexpr const char* VOICE_EVENT_INIT = "VOICE_EVENT_INIT";
inline constexpr const char* VOICE_EVENT_INIT_SUCCESS = "VOICE_EVENT_INIT_SUCCESS";
inline constexpr const char* VOICE_EVENT_START_RECORDING = "VOICE_EVENT_START_RECORDING";
inline constexpr const char* VOICE_EVENT_RECORDING = "VOICE_EVENT_RECORDING";
inline constexpr const char* VOICE_EVENT_STOP_RECORDING = "VOICE_EVENT_STOP_RECORDING";
inline constexpr const char* VOICE_EVENT_CANCEL_RECORDING = "VOICE_EVENT_CANCEL_RECORDING";
inline constexpr const char* VOICE_EVENT_UPLOADING = "VOICE_EVENT_UPLOADING";
inline constexpr const char* VOICE_EVENT_UPLOAD_COMPLETE = "VOICE_EVENT_UPLOAD_COMPLETE";
inline constexpr const char* VOICE_EVENT_DOWNLOADING = "VOICE_EVENT_DOWNLOADING";
inline constexpr const char* VOICE_EVENT_DOWNLOAD_COMPLETE = "VOICE_EVENT_DOWNLOAD_COMPLETE";
inline constexpr const char* VOICE_EVENT_PLAYING = "VOICE_EVENT_PLAYING";
inline constexpr const char* VOICE_EVENT_PLAY_COMPLETE = "VOICE_EVENT_PLAY_COMPLETE";
// Raised when a room's voice set-up fails, in place of the success event.
inline constexpr const char* VOICE_EVENT_INIT_FAILED = "VOICE_EVENT_INIT_FAILED";
// Raised when the engine refuses to start a recording (no microphone, no authorisation):
// {result}. The own message stays idle.
inline constexpr const char* VOICE_EVENT_START_FAILED = "VOICE_EVENT_START_FAILED";
