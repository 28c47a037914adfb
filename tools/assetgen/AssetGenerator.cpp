/*
 * Turns the plan made from a resource tree into files below the output folder and returns a report
 * of what was written and what failed. Work runs in two parallel phases: the pictures are painted
 * first, each into its own slot, then come skeletons, particles, fonts, sounds and atlases, the
 * last of which need the finished frames. The tasks share one Run object, which guards the report
 * and the preview list with a mutex. After the last worker has joined, the optional contact sheet
 * is composed, the file list is sorted, and files that only the previous run listed are removed.
 */
#include "assetgen/AssetGenerator.h"

#include "assetgen/ArtPainter.h"
#include "assetgen/AssetPlan.h"
#include "assetgen/AtlasPacker.h"
#include "assetgen/BitmapFontWriter.h"
#include "assetgen/ContactSheet.h"
#include "assetgen/EffectSkeletonWriter.h"
#include "assetgen/FigureSkeletonWriter.h"
#include "assetgen/FileWriter.h"
#include "assetgen/ParticleWriter.h"
#include "assetgen/ResourcePath.h"
#include "assetgen/SkeletonWriter.h"
#include "assetgen/SoundSynth.h"
#include "assetgen/TextRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// Runs tasks on `jobs` threads; each task runs exactly once.
void runParallel(const std::vector<std::function<void()>>& tasks, int jobs) {
    // The shared counter hands out the indices. Its increment is atomic, so two workers cannot get
    // the same task, and a slow task holds up only the worker that took it.
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            tasks[i]();
        }
    };
    std::vector<std::thread> threads;
    // The calling thread is one of the workers, so n - 1 threads are started: with jobs = 8 and 3
    // tasks, n is 3 and two threads help the caller. Jobs of 0 or less give n = 1. The inner max
    // keeps the upper bound of the clamp at 1 when there are no tasks.
    const int n = std::clamp(jobs, 1, static_cast<int>(std::max<std::size_t>(tasks.size(), 1)));
    for (int i = 1; i < n; ++i) {
        threads.emplace_back(worker);
    }
    worker();
    for (auto& t : threads) {
        t.join();
    }
}

std::string fileName(const std::string& path) {
    return fs::path(path).filename().string();
}

// Shared state of one run; every method may be called from any worker.
class Run {
public:
    Run(const GenerateOptions& options, TextRenderer& text) : options_(options), text_(text), painter_(text) {}

    // Paints one picture into the caller's slot, which needs no lock because each task gets a slot
    // of its own. A frame stops after painting: its pixels reach the disk only as part of the
    // sheet that atlas() composes later.
    void picture(PictureJob& job, Canvas& out) {
        out = painter_.paint(job.request);
        if (!job.atlas.empty()) {
            count(&GenerateReport::frames);
            return;
        }
        if (const std::string path = target(job.request.key); !path.empty()) {
            wrote(path, job.jpeg ? FileWriter::writeJpg(path, out) : FileWriter::writePng(path, out));
            count(&GenerateReport::images);
        }
        if (options_.contactSheet.empty()) {
            out = Canvas();  // only atlas frames and previews are needed after this
        }
    }

    // The frames come by value because pack() stores the placed positions in them, and compose()
    // and plist() then read those. The size is checked before any path is made, so a refused atlas
    // leaves neither a sheet nor a frame list.
    void atlas(const std::string& base, std::vector<AtlasFrame> frames) {
        const auto [w, h] = AtlasPacker::pack(frames);
        if (w > kMaxPictureSide || h > kMaxPictureSide) {
            problem("the atlas \"" + base + "\" would be " + std::to_string(w) + " by " + std::to_string(h) +
                    ", larger than " + std::to_string(kMaxPictureSide) + " per side");
            return;
        }
        const std::string png = target(base + ".png");
        if (png.empty()) {
            return;
        }
        const std::string plist = beside(png, base + ".plist");
        const Canvas sheet = AtlasPacker::compose(frames, w, h);
        wrote(png, FileWriter::writePng(png, sheet));
        wrote(plist, FileWriter::writeText(plist, AtlasPacker::plist(frames, fileName(png), w, h)));
        count(&GenerateReport::atlases);
        preview(base + ".png", sheet);
    }

    void skeleton(const SkeletonJob& job) {
        const std::string page = target(job.base + ".png");
        if (page.empty()) {
            return;
        }
        // Captions win over a figure, and a figure over the plain skeleton. The page size of the
        // job goes only to the plain writer.
        const auto out = !job.captions.empty() ? EffectSkeletonWriter::build(text_, fileName(page), job.captions)
                         : !job.figure.empty()
                             ? FigureSkeletonWriter::build(fileName(page), job.figure, job.animations)
                             : SkeletonWriter::build(fileName(page), job.pageW, job.pageH, job.animations);
        for (const auto& [ext, text] : {std::pair{".json", &out.json}, std::pair{".atlas", &out.atlas}}) {
            const std::string path = beside(page, job.base + ext);
            wrote(path, FileWriter::writeText(path, *text));
        }
        wrote(page, FileWriter::writePng(page, out.page));
        count(&GenerateReport::skeletons);
        preview(job.base + ".png", out.page);
    }

    void particle(const ParticleJob& job) {
        const std::string path = target(job.plist);
        if (path.empty()) {
            return;
        }
        wrote(path, FileWriter::writeText(path, ParticleWriter::describe(job.texture, stableHash(job.plist))));
        if (job.writeTexture) {
            ArtRequest glow{job.plist, 32, 32, std::nullopt, {}};
            glow.spec.kind = "glow";
            const Canvas c = painter_.paint(glow);
            const std::string png = (fs::path(path).parent_path() / job.texture).string();
            wrote(png, FileWriter::writePng(png, c));
            preview((fs::path(job.plist).parent_path() / job.texture).string(), c);
        }
        count(&GenerateReport::particles);
    }

    void font(const std::string& path, const BitmapFontNeed& need) {
        // The result of target() serves only as the link check here; the font writer gets the
        // output folder and the relative path and returns the files it made.
        if (target(path).empty()) {
            return;
        }
        if (!BitmapFontWriter::fits(need)) {
            problem("the bitmap font \"" + path + "\" has more glyphs than one page of " +
                    std::to_string(kMaxPictureSide) + " by " + std::to_string(kMaxPictureSide) + " holds");
            return;
        }
        Canvas page;
        const auto files = BitmapFontWriter::write(text_, options_.outDir, path, need, &page);
        if (files.empty()) {
            problem("cannot write the bitmap font " + path);
            return;
        }
        for (const auto& f : files) {
            wrote(f, true);
        }
        count(&GenerateReport::fonts);
        preview(path, page);
    }

    void sound(const std::string& path, const std::string& kind) {
        const auto bytes = SoundSynth::wav(SoundSynth::synthesize(kind, stableHash(path)));
        if (const std::string file = target(path); !file.empty()) {
            wrote(file, FileWriter::writeBytes(file, bytes.data(), bytes.size()));
            count(&GenerateReport::sounds);
        }
    }

    void preview(const std::string& name, const Canvas& c) {
        if (!options_.contactSheet.empty()) {
            std::lock_guard lock(mutex_);
            previews_.emplace_back(name, c);
        }
    }

    void problem(const std::string& text) {
        std::lock_guard lock(mutex_);
        report_.problems.push_back(text);
    }

    // Both accessors hand out references without taking the lock, so call them only while no
    // worker is running, as run() does after the last join.
    GenerateReport& report() { return report_; }
    std::vector<std::pair<std::string, Canvas>>& previews() { return previews_; }

private:
    // The file for a path below the output folder, or "" (a problem) when a folder on the way
    // is a symbolic link: writing through it would leave the output folder.
    std::string target(const std::string& rel) {
        if (!ResourcePath::withoutLinks(options_.outDir, rel)) {
            problem("\"" + rel + "\" lies behind a symbolic link inside the output folder; not written");
            return {};
        }
        return (fs::path(options_.outDir) / rel).string();
    }
    // Another file of the folder `target` already checked.
    std::string beside(const std::string& checked, const std::string& rel) const {
        // The folder comes from the checked path and only the file name from rel: "out/ui/a.png"
        // and "ui/a.plist" give "out/ui/a.plist".
        return (fs::path(checked).parent_path() / fs::path(rel).filename()).string();
    }

    // The file is written while the argument ok is evaluated, before the lock is taken, so disk
    // work stays parallel. A failure is pushed straight into the list, because calling problem()
    // here would lock the same non-recursive mutex twice.
    void wrote(const std::string& path, bool ok) {
        std::lock_guard lock(mutex_);
        if (ok) {
            report_.files.push_back(path);
        } else {
            report_.problems.push_back("cannot write " + path + ": " + FileWriter::lastFailure());
        }
    }

    void count(int GenerateReport::*field) {
        std::lock_guard lock(mutex_);
        ++(report_.*field);
    }

    const GenerateOptions& options_;
    TextRenderer& text_;
    ArtPainter painter_;
    std::mutex mutex_;
    GenerateReport report_;
    std::vector<std::pair<std::string, Canvas>> previews_;
};

// The tasks hold references into the plan and the run, so both must stay alive and the plan
// unchanged until runParallel() has returned.
std::vector<std::function<void()>> assetTasks(Run& run, const AssetPlan& plan) {
    std::vector<std::function<void()>> tasks;
    for (const auto& s : plan.skeletons) {
        tasks.emplace_back([&run, &s] { run.skeleton(s); });
    }
    for (const auto& p : plan.particles) {
        tasks.emplace_back([&run, &p] { run.particle(p); });
    }
    for (const auto& [path, need] : plan.fonts) {
        tasks.emplace_back([&run, &path, &need] { run.font(path, need); });
    }
    for (const auto& [path, kind] : plan.sounds) {
        tasks.emplace_back([&run, &path, &kind] { run.sound(path, kind); });
    }
    return tasks;
}

// The files of the previous run that this run did not write again are removed, so a key
// dropped from a map does not leave a picture behind. Only files listed by an earlier run
// are touched; other writers of the folder are left alone. Links are never followed: a listed
// file that is now a link loses the link only, and nothing behind a linked folder is removed.
void forgetStaleFiles(const std::string& outDir, const std::vector<std::string>& written) {
    const fs::path ledger = fs::path(outDir) / ".assetgen-files";
    std::set<std::string> now;
    for (const auto& f : written) {
        now.insert(fs::relative(f, outDir).generic_string());
    }
    // On a first run there is no ledger to open, so the loop ends at once and nothing is deleted.
    std::ifstream previous(ledger);
    std::error_code ec;
    for (std::string line; std::getline(previous, line);) {
        // Each line is checked again before it leads to a deletion, as the ledger is a plain text
        // file. Example: it lists ui/a.png and ui/b.png, this run wrote only ui/a.png, so ui/b.png
        // is removed.
        if (now.count(line) == 0 && ResourcePath::safe(line) && ResourcePath::withoutLinks(outDir, line)) {
            fs::remove(fs::path(outDir) / line, ec);
        }
    }
    std::string list;
    for (const auto& f : now) {
        list += f + "\n";
    }
    FileWriter::writeText(ledger.string(), list);
}

}  // namespace

GenerateReport AssetGenerator::run(const ResourceTree& tree, const GenerateOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    TextRenderer text(options.fontPath);
    Run run(options, text);
    for (const auto* problems : {&tree.problems(), &tree.maps().problems()}) {
        for (const auto& p : *problems) {
            run.problem(p);
        }
    }
    if (!text.ok()) {
        run.problem("cannot open the font " + options.fontPath);
    }
    AssetPlan plan = AssetPlan::build(tree);
    for (const auto& p : plan.problems) {
        run.problem(p);
    }

    // Pictures first (atlas frames need all their pictures), then everything else.
    std::vector<Canvas> painted(plan.pictures.size());
    std::vector<std::function<void()>> tasks;
    // The painted vector has its full size before the first task starts and does not grow, so the
    // references to its elements stay valid while workers fill them.
    for (std::size_t i = 0; i < plan.pictures.size(); ++i) {
        tasks.emplace_back([&, i] { run.picture(plan.pictures[i], painted[i]); });
    }
    runParallel(tasks, options.jobs);

    std::map<std::string, std::vector<AtlasFrame>> atlasFrames;
    // Atlases without a single frame get an entry too, so a sheet and a frame list are still made
    // for them; with no frames pack() returns 1 by 4.
    for (const auto& base : plan.atlases) {
        atlasFrames[base];
    }
    for (std::size_t i = 0; i < plan.pictures.size(); ++i) {
        const PictureJob& job = plan.pictures[i];
        run.preview(job.request.key, painted[i]);
        if (!job.atlas.empty()) {
            atlasFrames[job.atlas].push_back({fileName(job.request.key), painted[i]});
        }
    }
    tasks = assetTasks(run, plan);
    for (auto& [base, frames] : atlasFrames) {
        // The frames can be moved out because each task runs once and no other task reads this
        // entry. Map entries keep their address, so the captured references hold.
        tasks.emplace_back([&run, &base, &frames] { run.atlas(base, std::move(frames)); });
    }
    runParallel(tasks, options.jobs);

    if (!options.contactSheet.empty()) {
        // The contact sheet is not entered in report.files, so the ledger does not list it.
        const Canvas sheet = ContactSheet::compose(text, std::move(run.previews()));
        if (!FileWriter::writePng(options.contactSheet, sheet)) {
            run.problem("cannot write the contact sheet " + options.contactSheet);
        }
    }
    GenerateReport report = std::move(run.report());
    // Workers finish in varying order; sorting makes the list independent of that. The cleanup
    // must follow the last write, since a file missing from this list counts as stale.
    std::sort(report.files.begin(), report.files.end());
    forgetStaleFiles(options.outDir, report.files);
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace assetgen
