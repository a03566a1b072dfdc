// nuika-assets: writes the default asset pack, installs it beside a game, draws
// the game's icon, or renders a contact sheet of its pictures.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/asset_pack/contact_sheet.h"
#include "tools/asset_pack/icon.h"
#include "tools/asset_pack/pack.h"

namespace {

// Exit code 2 marks a malformed command line, kept apart from 1, which fail returns when the work
// itself goes wrong.
int usage() {
    std::fprintf(
        stderr,
        "usage: nuika-assets --out DIR            write the pack into DIR\n"
        "       nuika-assets --install GAMEDIR    bring GAMEDIR/Graph and GAMEDIR/Sound up to date\n"
        "       nuika-assets --icons DIR          draw the game's icon into DIR/NxN/apps/nuika.png\n"
        "       nuika-assets --contact-sheet PNG [--only TEXT]\n"
        "                                         draw every picture (or those whose name\n"
        "                                         contains TEXT, or one of TEXT|TEXT...) into one PNG\n");
    return 2;
}

int fail(const std::string& error) {
    std::fprintf(stderr, "nuika-assets: %s\n", error.c_str());
    return 1;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    // Every mode needs a target, so fewer than two arguments can never be valid; this check also
    // keeps argv[2] from being read past argc.
    if (argc < 3) return usage();
    const std::string mode = argv[1], target = argv[2];
    // Taken before any work so the reported seconds cover the whole generation or install.
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    // Each mode also checks the exact argument count, so a known mode with stray extra arguments
    // falls through to usage.
    if (mode == "--out" && argc == 3) {
        if (!generate_pack(target, &error)) return fail(error);
        std::printf("asset pack %s written to %s in %.1f s\n", pack_version(), target.c_str(),
                    seconds_since(start));
        return 0;
    }
    if (mode == "--install" && argc == 3) {
        InstallReport report;
        if (!install_pack(target, &report, &error)) return fail(error);
        // Prints nothing when everything was already current.
        if (report.up_to_date) return 0;
        std::string parts;
        // Joins the part names with ", ", e.g. Graph and Sound become "Graph, Sound".
        for (const std::string& part : report.parts) parts += (parts.empty() ? "" : ", ") + part;
        std::printf(
            "asset pack %s (%s) installed in %s: %d added, %d updated, %d of your own files kept (%.1f s)\n",
            pack_version(), parts.c_str(), target.c_str(), report.added, report.replaced, report.kept,
            seconds_since(start));
        return 0;
    }
    if (mode == "--icons" && argc == 3) {
        if (!write_icons(target, &error)) return fail(error);
        std::printf("icons written to %s\n", target.c_str());
        return 0;
    }
    // Accepts either the bare form or exactly "--only TEXT"; without a filter an empty string is
    // passed.
    if (mode == "--contact-sheet" && (argc == 3 || (argc == 5 && std::strcmp(argv[3], "--only") == 0))) {
        if (!write_contact_sheet(target, argc == 5 ? argv[4] : "", &error)) return fail(error);
        std::printf("contact sheet written to %s in %.1f s\n", target.c_str(), seconds_since(start));
        return 0;
    }
    // Reached for an unknown mode or a wrong argument count.
    return usage();
}
