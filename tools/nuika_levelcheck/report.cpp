/*
 * Turns measured stage figures into a text table and a JSON document. Both lean on the rank
 * helpers: ranks gives tied values their mean rank, spearman correlates the ranks of stars against
 * frames, placements, kinds used and effort, and effort_scores averages a stage's three ranks.
 * report_table prints one row per room, adds a line for each stage whose replay does not complete,
 * and sums the rooms into closing totals. report_json writes the same figures nested stage by
 * room, with the correlations in its header.
 */
#include "tools/nuika_levelcheck/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

// Sorts indices by value, then walks each run of equal values and gives every position i..j the
// mean rank (i+j)/2+1. Example: {5, 3, 5} sorts to indices {1, 0, 2}; the 3 gets rank 1 and both
// 5s, at positions 1..2, get 2.5.
std::vector<double> ranks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    // std::sort is not stable, but tied values all receive the same rank, so their order among
    // themselves does not matter.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> rank(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) j++;
        const double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2.0 + 1.0;
        for (size_t k = i; k <= j; k++) rank[order[k]] = mean;
        i = j + 1;
    }
    return rank;
}

// Formats through a fixed 512-byte buffer; the auto parameters make this a function template.
std::string format(const char* pattern, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

template <typename T>
std::string joined(const std::vector<T>& values, const char* separator) {
    std::string text;
    // The separator goes before every value but the first: {3, 7} with "," gives "3,7", and an
    // empty vector gives "".
    for (const T& value : values) text += (text.empty() ? "" : separator) + std::to_string(value);
    return text;
}

std::string or_dash(const std::string& text) {
    return text.empty() ? "-" : text;
}

const char* const KIND_LETTERS =
    "AGSRVFBW";  // アシバ ゴースト スウジ ロック グラビール ファイアール ビリガー アマモリ

// One letter per kind, the kind number indexing KIND_LETTERS, e.g. {0, 2} gives "AS".
std::string kind_letters(const std::vector<int>& kinds) {
    std::string text;
    for (int kind : kinds) text += KIND_LETTERS[kind];
    return text;
}

struct Correlations {
    double frames, placements, kinds, effort;
};

// Builds parallel vectors in stage order, so entry i of each belongs to the same stage; effort
// comes from effort_scores over the same stages.
Correlations correlations(const std::vector<StageFigures>& stages) {
    std::vector<double> stars, frames, placements, kinds;
    for (const StageFigures& stage : stages) {
        stars.push_back(stage.stars);
        frames.push_back(static_cast<double>(stage.frames));
        placements.push_back(stage.placements());
        kinds.push_back(stage.kinds_used());
    }
    return {spearman(stars, frames), spearman(stars, placements), spearman(stars, kinds),
            spearman(stars, effort_scores(stages))};
}

double fragility_share(const RoomFigures& room) {
    // A percentage, 0 when the room has no variants, e.g. 3 broken of 12 gives 25.
    return room.fragility_variants == 0 ? 0.0 : 100.0 * room.fragility_broken / room.fragility_variants;
}

}  // namespace

// Pearson's correlation of the two rank vectors. The mean rank (n+1)/2 holds even with ties,
// because mean ranks keep the rank sum. Example: {1, 2, 3} against {3, 2, 1} gives deviations -1,
// 0, 1 and 1, 0, -1, covariance -2 and both sums of squares 2, so rho = -1. a and b must be the
// same length, since rb is indexed by ra's positions.
double spearman(const std::vector<double>& a, const std::vector<double>& b) {
    const std::vector<double> ra = ranks(a);
    const std::vector<double> rb = ranks(b);
    const double n = static_cast<double>(a.size());
    const double mean = (n + 1.0) / 2.0;
    double covariance = 0, va = 0, vb = 0;
    for (size_t i = 0; i < ra.size(); i++) {
        covariance += (ra[i] - mean) * (rb[i] - mean);
        va += (ra[i] - mean) * (ra[i] - mean);
        vb += (rb[i] - mean) * (rb[i] - mean);
    }
    return va == 0 || vb == 0 ? 0.0 : covariance / std::sqrt(va * vb);
}

std::vector<double> effort_scores(const std::vector<StageFigures>& stages) {
    std::vector<double> frames, placements, kinds;
    for (const StageFigures& stage : stages) {
        frames.push_back(static_cast<double>(stage.frames));
        placements.push_back(stage.placements());
        kinds.push_back(stage.kinds_used());
    }
    const std::vector<double> rf = ranks(frames), rp = ranks(placements), rk = ranks(kinds);
    std::vector<double> effort;
    // Example: ranks 1 by frames, 3 by placements and 2 by kinds give an effort of 2.
    for (size_t i = 0; i < stages.size(); i++) effort.push_back((rf[i] + rp[i] + rk[i]) / 3.0);
    return effort;
}

std::string report_table(const std::vector<StageFigures>& stages, double seconds, double processor_seconds) {
    std::string out =
        "stage ★ room  frames placed/stock kinds used/stock alone stripped not-needed boss-idle fragile "
        "seeds-broken shifts-broken  pause\n";
    int rooms = 0, stripped = 0, alone_fail = 0, idle = 0, bosses = 0, not_needed = 0, variants = 0,
        broken = 0;
    int unstable = 0, placed = 0, stock = 0, restless = 0;
    for (const StageFigures& stage : stages) {
        // A stage whose replay does not complete gets this line ahead of its room rows; failed
        // tells a failure apart from input running out.
        if (!stage.completes)
            out += format(
                "%5d %d  the recorded replay does not complete: %s room %d\n", stage.stage, stage.stars,
                stage.failed ? "vu fails in" : "the script runs out (add idle frames?) in", stage.stopped_in);
        if (!stage.seeds_broken.empty() || !stage.shifts_broken.empty()) unstable++;
        for (const RoomFigures& room : stage.rooms) {
            rooms++;
            const bool has_stock = room.stock_total() > 0;
            // Counted only where the room has stock: with nothing to place, clearing while idle
            // says nothing.
            stripped += has_stock && room.stripped_clears;
            alone_fail += !room.alone_clears;
            bosses += room.boss;
            idle += room.idle_survives;
            not_needed += static_cast<int>(room.kinds_not_needed.size());
            variants += room.fragility_variants;
            broken += room.fragility_broken;
            placed += room.placements();
            stock += room.stock_total();
            // Rooms whose pause_at stayed -1 offer no stretch where standing idle survives.
            restless += room.pause_at < 0;
            out += format(
                "%5d %d %4d %7ld %6d/%-5d %5d/%-6d %-5s %-8s %-10s %-9s %3.0f%%/%-4d %-12s %-13s %s\n",
                stage.stage, stage.stars, room.room, room.frames, room.placements(), room.stock_total(),
                room.kinds_used(), room.kinds_in_stock(), room.alone_clears ? "ok" : "FAIL",
                !has_stock             ? "-"
                : room.stripped_clears ? "CLEARS"
                                       : "ok",
                or_dash(kind_letters(room.kinds_not_needed)).c_str(),
                !room.boss           ? ""
                : room.idle_survives ? "CLEARS"
                                     : "ok",
                fragility_share(room), room.fragility_variants,
                or_dash(joined(room.seeds_broken, ",")).c_str(),
                or_dash(joined(room.shifts_broken, ",")).c_str(),
                room.pause_at < 0 ? "NONE" : std::to_string(room.pause_at).c_str());
        }
    }
    // Totals follow the rows; the kind legend maps each letter used in the not-needed column.
    const Correlations rho = correlations(stages);
    out += format(
        "kinds: A アシバ G ゴーストタン S スウジ R ロック V グラビール F ファイアール B ビリガー W アマモリ\n"
        "%d stages, %d rooms; %d stages break with seeds or start shifts; %d rooms fail alone; %d rooms "
        "clear "
        "stripped; %d placed kinds not needed; %d of %d boss rooms won by standing still; %d rooms without a "
        "place to stop and think\n",
        static_cast<int>(stages.size()), rooms, unstable, alone_fail, stripped, not_needed, idle, bosses,
        restless);
    out += format("nuika placed %d of %d; one-frame variants broken %d of %d (%.0f%%)\n", placed, stock,
                  broken, variants, variants ? 100.0 * broken / variants : 0.0);
    out += format("Spearman ρ of stars against frames %.2f, placements %.2f, kinds used %.2f, effort %.2f\n",
                  rho.frames, rho.placements, rho.kinds, rho.effort);
    out += format("measured in %.1f s (%.1f s of processor time)\n", seconds, processor_seconds);
    return out;
}

std::string report_json(const std::vector<StageFigures>& stages, double seconds, double processor_seconds) {
    // Correlations and effort scores are worked out once over all stages; effort[s] then lines up
    // with stages[s].
    const Correlations rho = correlations(stages);
    std::string out = format(
        "{\"seconds\":%.1f,\"processor_seconds\":%.1f,\"spearman\":{\"frames\":%.4f,\"placements\":%.4f,"
        "\"kinds_used\":%.4f,\"effort\":%.4f},\"stages\":[",
        seconds, processor_seconds, rho.frames, rho.placements, rho.kinds, rho.effort);
    const std::vector<double> effort = effort_scores(stages);
    for (size_t s = 0; s < stages.size(); s++) {
        const StageFigures& stage = stages[s];
        // Every stage object but the first is prefixed by a comma so the array stays valid JSON.
        out += format(
            "%s{\"stage\":%d,\"stars\":%d,\"completes\":%s,\"frames\":%ld,\"placements\":%d,"
            "\"kinds_used\":%d,\"effort\":%.2f,\"seeds_broken\":[%s],\"shifts_broken\":[%s],\"rooms\":[",
            s ? "," : "", stage.stage, stage.stars, stage.completes ? "true" : "false", stage.frames,
            stage.placements(), stage.kinds_used(), effort[s], joined(stage.seeds_broken, ",").c_str(),
            joined(stage.shifts_broken, ",").c_str());
        for (size_t r = 0; r < stage.rooms.size(); r++) {
            const RoomFigures& room = stage.rooms[r];
            // The fixed per-kind arrays are copied into vectors so joined can print them.
            std::vector<int> placed(std::begin(room.placed), std::end(room.placed));
            std::vector<int> stock(std::begin(room.stock), std::end(room.stock));
            out += format(
                "%s{\"room\":%d,\"frames\":%ld,\"placed\":[%s],\"stock\":[%s],\"boss\":%s,"
                "\"alone_clears\":%s,\"stripped_clears\":%s,\"kinds_not_needed\":[%s],",
                r ? "," : "", room.room, room.frames, joined(placed, ",").c_str(), joined(stock, ",").c_str(),
                room.boss ? "true" : "false", room.alone_clears ? "true" : "false",
                room.stripped_clears ? "true" : "false", joined(room.kinds_not_needed, ",").c_str());
            out += format(
                "\"idle_survives\":%s,\"fragility_variants\":%d,\"fragility_broken\":%d,"
                "\"seeds_broken\":[%s],\"shifts_broken\":[%s],\"pause_at\":%ld}",
                room.boss && room.idle_survives ? "true" : "false", room.fragility_variants,
                room.fragility_broken, joined(room.seeds_broken, ",").c_str(),
                joined(room.shifts_broken, ",").c_str(), room.pause_at);
        }
        // Closes the stage's rooms array and its object; the final return closes the stages array
        // and the root.
        out += "]}";
    }
    return out + "]}\n";
}
