// assetgen: renders every picture, atlas, font, skeleton, particle description and sound
// that the authored resources name, and checks the layouts and texture maps.
#include "assetgen/AssetGenerator.h"
#include "assetgen/LayoutChecker.h"
#include "assetgen/ResourceTree.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

namespace {

void usage() {
    std::printf(
        "usage: assetgen --res DIR [--out DIR] [--contact-sheet FILE.png] [--jobs N] [--font FILE]\n"
        "                [--check] [--stamp FILE]\n"
        "  --out            write the generated files under DIR\n"
        "  --contact-sheet  also write one PNG showing every generated picture\n"
        "  --check          check layouts and texture maps; fail on any fault\n"
        "  --stamp          touch FILE after a successful run (for build systems)\n");
}

struct Args {
    std::string res, out, sheet, font, stamp;
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is used;
    // the default stops at 8.
    int jobs = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    bool check = false;
};

// Fills `a` from the command line and returns false when the line cannot be used. Options may come
// in any order, and the last of a repeated option wins.
bool parse(int argc, char** argv, Args& a) {
    std::string jobs;
    // Maps each option that takes a value to the string receiving it, so a new one needs only a
    // line here and a field. The job count is collected as text and converted after the loop.
    const std::map<std::string, std::string*> valued = {
        {"--res", &a.res},   {"--out", &a.out},     {"--contact-sheet", &a.sheet},
        {"--font", &a.font}, {"--stamp", &a.stamp}, {"--jobs", &jobs},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--check") {
            a.check = true;
        } else if (auto it = valued.find(flag); it != valued.end() && i + 1 < argc) {
            *it->second = argv[++i];
        } else {
            // Reached by an unknown option and also by a valued one that stands last with nothing
            // after it.
            return false;
        }
    }
    if (!jobs.empty()) {
        // Text that is no number reads as 0 and so becomes 1. A number given here is not held to
        // the default's limit of 8.
        a.jobs = std::max(1, std::atoi(jobs.c_str()));
    }
    // There must be something to do: a contact sheet or stamp without --check or --out is refused.
    return !a.res.empty() && (a.check || !a.out.empty());
}

// Faults go to stderr and the summary to stdout, so a build log can separate them. The result is
// used as the exit code.
int checkTree(const assetgen::ResourceTree& tree) {
    const auto faults = assetgen::LayoutChecker::check(tree);
    for (const auto& f : faults) {
        std::fprintf(stderr, "%s\n", f.text().c_str());
    }
    std::printf("checked %zu layouts and %zu texture keys: %zu faults\n", tree.layouts().size(),
                tree.maps().entries().size(), faults.size());
    return faults.empty() ? 0 : 1;
}

int generate(const assetgen::ResourceTree& tree, const Args& a) {
    assetgen::GenerateOptions options;
    options.outDir = a.out;
    options.contactSheet = a.sheet;
    options.jobs = a.jobs;
    // Set only when given, so that the options otherwise keep their own default font.
    if (!a.font.empty()) {
        options.fontPath = a.font;
    }
    const auto report = assetgen::AssetGenerator::run(tree, options);
    for (const auto& p : report.problems) {
        std::fprintf(stderr, "assetgen: %s\n", p.c_str());
    }
    std::printf(
        "assetgen: %d images, %d atlases (%d frames), %d fonts, %d skeletons, %d particles, %d sounds "
        "in %.2f s\n",
        report.images, report.atlases, report.frames, report.fonts, report.skeletons, report.particles, report.sounds,
        report.seconds);
    // Any reported problem makes the run fail, although the generator has already finished its
    // work by then.
    return report.problems.empty() ? 0 : 1;
}

}  // namespace

// Exit codes: 0 for success, 1 for faults or failed output, 2 for a bad command line.
int main(int argc, char** argv) {
    Args args;
    if (!parse(argc, argv, args)) {
        usage();
        return 2;
    }
    const auto tree = assetgen::ResourceTree::load(args.res);
    // The check comes first, and a tree with faults is not generated from. Without --check this
    // step counts as passed.
    int rc = args.check ? checkTree(tree) : 0;
    if (rc == 0 && !args.out.empty()) {
        rc = generate(tree, args);
    }
    // The stamp is touched last and only on success, so a build system that compares its time runs
    // the tool again after a failure.
    if (rc == 0 && !args.stamp.empty()) {
        std::FILE* f = std::fopen(args.stamp.c_str(), "w");
        // Opening for writing creates or empties the file, and nothing is written into it. The
        // null test comes first because fclose must not be given a null file.
        if (f == nullptr || std::fclose(f) != 0) {
            std::fprintf(stderr, "assetgen: cannot write the stamp %s\n", args.stamp.c_str());
            rc = 1;
        }
    }
    SDL_Quit();
    return rc;
}
