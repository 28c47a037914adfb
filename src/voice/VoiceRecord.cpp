/*
 * Holds the file side of a voice message: where it is stored, what the engine says about its size
 * and length, and how it looks as event data. A received message first gets a generated path for
 * its download, and later the path the engine reports, through setFileDir().
 */
#include "voice/VoiceRecord.h"

#include <cctype>

#include "core/Global.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "sdk/gme/Consts.h"
#include "sdk/gme/GMEUtils.h"

void VoiceRecord::setFileDir(const std::string& path) {
    fileDir = path;
    initInfo();
}

void VoiceRecord::initInfo() {
    // Without a path the earlier size and length stay as they are.
    if (fileDir.empty()) return;
    GMEUtils& engine = GMEUtils::getInstance();
    bSize = engine.GetFileSize(fileDir);
    msDuration = engine.GetVoiceFileDuration(fileDir);
}

void VoiceRecord::genFileDir() {
    if (!fileDir.empty()) return;
    const std::string& writable = eng::Director::getInstance()->getService<eng::FileUtils>().getWritablePath();
    // The id keeps two messages of one sender within the same second apart. Example: room "12-3"
    // and sender "u_7" give a name starting with "123_u7_".
    fileDir = writable + GMEConsts::DIR +
              formatString("%s_%s_%lld_%d.rd", fileNamePart(roomCode).c_str(), fileNamePart(guid).c_str(),
                           static_cast<long long>(TimeUtils::getServerTime()), id_);
}

Json VoiceRecord::toJson() const {
    return {{"__id__", id_},      {"guid", guid},   {"roomCode", roomCode},     {"fileId", fileId},
            {"fileDir", fileDir}, {"bSize", bSize}, {"msDuration", msDuration}, {"state", static_cast<int>(state)}};
}

std::string VoiceRecord::fileNamePart(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // The range test drops bytes of multi-byte characters whatever the locale; the unsigned
        // type keeps the argument valid for isalnum. "a/../b" becomes "ab", so no separator
        // reaches the path.
        if (c < 0x80 && std::isalnum(c)) out += static_cast<char>(c);
    }
    return out;
}
