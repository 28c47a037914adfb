#pragma once

#include <string>

#include "core/Json.h"

// The voice engine's completion handler: decodes and logs each event and reacts to the
// record, upload, download and play completions. Main thread (inside the engine's poll).
class VoiceHandler {
public:
    static void handle(int eventType, const std::string& json);

private:
    static void onRecordComplete(int result);
    static void onUploadComplete(int result, const Json& event);
    static void onDownloadComplete(int result, const Json& event);
    static void onPlayComplete(int result, const Json& event);
    static void logFailure(const char* name, int result);
};
