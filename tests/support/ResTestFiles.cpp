/*
 * Creates a unique temporary folder with a packaged and a writable part, points a director's file
 * and settings services at them, and generates small images, atlases, texts and sounds on demand.
 * The generators write under the packaged folder, which is the director's only search path, so a
 * relative name given to them is the name a lookup uses. Atlases and plain images share one PNG
 * encoder.
 */
#include "ResTestFiles.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/draw/Image.h"
#include "engine/services/FileUtils.h"
#include "engine/services/KeyValueStore.h"

namespace res_test {
namespace fs = std::filesystem;

namespace {

void writeFile(const std::string& path, const std::string& bytes) {
    // Parent folders are made first, so `rel` may name subfolders that do not exist yet.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Appends the lowest `bytes` bytes of value, least significant first, as WAV headers need: 22050
// (0x5622) in 4 bytes becomes 22 56 00 00.
void putLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

ResTestFiles::ResTestFiles(eng::Director& director) {
    // mkdtemp replaces the XXXXXX in place, so after the call pattern holds the name of the folder
    // it made.
    std::string pattern = (fs::temp_directory_path() / "phz_res_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    root_ = pattern;
    // Both paths keep a trailing slash, since file names are appended to them directly.
    packaged_ = root_ + "/pkg/";
    writable_ = root_ + "/w/";
    fs::create_directories(packaged_);
    fs::create_directories(writable_);
    install(director);
}

// The director's own files are moved onto the folders (the services made at its start read
// through them, the sound engine among them); the store is a new one in the writable folder.
void ResTestFiles::install(eng::Director& director) const {
    eng::FileUtils& files = director.getService<eng::FileUtils>();
    files.setWritablePath(writable_);
    files.setSearchPaths({packaged_});
    // The store's path is the same for each director, so one installed after a restart opens the
    // file the earlier one used.
    director.setService(std::make_unique<eng::KeyValueStore>(writable_ + "settings.sqlite"));
}

ResTestFiles::~ResTestFiles() {
    // Removal errors are dropped, because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void ResTestFiles::writeImage(const std::string& rel, int width, int height) const {
    writeFile(packaged_ + rel, pngBytes(width, height));
}

// Lays the frames left to right with their tops at y = 0. Frames of 10x20 and 30x5 get
// {{0,0},{10,20}} and {{10,0},{30,5}}, on a sheet of 40x20. The picture is one plain colour, so
// frames differ only in their rectangles.
void ResTestFiles::writeAtlas(const std::string& base,
                              const std::vector<std::pair<std::string, eng::Size>>& frames) const {
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    // Height starts at 1, and the width is raised to at least 1 below, so an empty frame list
    // still gives a 1x1 sheet.
    int x = 0, height = 1;
    for (const auto& [name, size] : frames) {
        int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
        std::string dims = "{" + std::to_string(w) + "," + std::to_string(h) + "}";
        plist += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + ",0}," + dims +
                 "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                 "<key>sourceSize</key><string>" +
                 dims + "</string></dict>";
        x += w;
        height = std::max(height, h);
    }
    plist += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>\n";
    writeFile(packaged_ + base + ".plist", plist);
    writeImage(base + ".png", std::max(x, 1), height);
}

void ResTestFiles::writeText(const std::string& rel, const std::string& text) const {
    writeFile(packaged_ + rel, text);
}

void ResTestFiles::writeWav(const std::string& rel, double seconds) const {
    const uint32_t rate = 22050;
    // A fraction of a sample is cut off. Half a second gives 11025 samples, which is 22050 bytes
    // of data and a RIFF size of 22086.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string wav = "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header: 4 bytes of "WAVE", 24 of the format
    // chunk and 8 of the data chunk header make 36, plus the samples.
    putLE(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    putLE(wav, 16, 4);
    putLE(wav, 1, 2);  // PCM
    putLE(wav, 1, 2);  // mono
    putLE(wav, rate, 4);
    // Bytes per second: 2 bytes for each mono sample. The next two fields are the bytes per sample
    // frame and the bits per sample.
    putLE(wav, rate * 2, 4);
    putLE(wav, 2, 2);
    putLE(wav, 16, 2);
    wav += "data";
    putLE(wav, samples * 2, 4);
    wav.append(samples * 2, '\0');
    writeFile(packaged_ + rel, wav);
}

std::string ResTestFiles::pngBytes(int width, int height) {
    eng::Image image(width, height, eng::Image::Pixel{200, 120, 40, 255});
    // The process id and a running number keep the temporary names apart between processes and
    // between calls.
    static int serial = 0;
    std::string tmp = (fs::temp_directory_path() /
                       ("phz_res_png_" + std::to_string(getpid()) + "_" + std::to_string(++serial) + ".png"))
                          .string();
    // The image is saved to a file and read back as bytes, and the file is removed before
    // returning.
    if (!image.savePng(tmp)) throw std::runtime_error("cannot encode PNG");
    std::ifstream in(tmp, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(tmp);
    return bytes;
}

}  // namespace res_test
