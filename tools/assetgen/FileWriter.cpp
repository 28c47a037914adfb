#include "assetgen/FileWriter.h"

#include "assetgen/Canvas.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// Writers run on several threads; each keeps the reason of its own last failure.
thread_local std::string lastFailure_;

bool failed(std::string reason) {
    lastFailure_ = std::move(reason);
    return false;
}

bool viaTemporary(const std::string& path, const std::function<bool(const std::string&)>& write) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (ec) return failed(ec.message());
    // The extension stays last so that writers choosing a format by name still see it.
    const fs::path p(path);
    const std::string tmp = (p.parent_path() / (".tmp-" + p.filename().string())).string();
    errno = 0;
    if (!write(tmp)) {
        // A full disk is the usual cause, and the message is all a build log shows of it.
        const int err = errno;
        fs::remove(tmp, ec);
        return failed(err != 0 ? std::strerror(err) : "the writer gave up");
    }
    fs::rename(tmp, path, ec);
    if (ec) return failed(ec.message());
    return true;
}

}  // namespace

std::string FileWriter::lastFailure() {
    return lastFailure_;
}

bool FileWriter::writeBytes(const std::string& path, const void* data, std::size_t size) {
    return viaTemporary(path, [&](const std::string& tmp) {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        return static_cast<bool>(out.flush());
    });
}

bool FileWriter::writeText(const std::string& path, const std::string& content) {
    return writeBytes(path, content.data(), content.size());
}

bool FileWriter::writePng(const std::string& path, const Canvas& canvas) {
    return viaTemporary(path, [&](const std::string& tmp) { return canvas.savePng(tmp); });
}

bool FileWriter::writeJpg(const std::string& path, const Canvas& canvas) {
    return viaTemporary(path, [&](const std::string& tmp) { return canvas.saveJpg(tmp); });
}

}  // namespace assetgen
