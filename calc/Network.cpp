/*
 * Maps each line kind to the page that computes it, and reads a line's losses and period from that
 * page's inputs, so the balance and tables treat every kind alike. FigureOf bundles both with the
 * line's name.
 */
#include "calc/Network.h"

#include <cmath>

namespace calc {

LinePage PageOf(LineKind kind) {
    switch (kind) {
    case LineKind::Trunk:
        return LinePage::Trunk;
    case LineKind::Branches:
    case LineKind::Lighting:
        return LinePage::Branch;
    case LineKind::Manual:
        break;
    }
    return LinePage::None;
}

// Runs the page's full calculator on each call. A manual line's typed value is checked only for
// finiteness, so a typed 0 yields 0, not none.
std::optional<double> LineLosses(const NetworkLine& line, const NumberFormat& fmt) {
    std::optional<double> losses;
    switch (PageOf(line.kind)) {
    case LinePage::Trunk:
        losses = RunTrunkLine(line.trunk, fmt).losses;
        break;
    case LinePage::Branch:
        losses = RunBranchLine(line.branch, fmt).losses;
        break;
    case LinePage::None:
        losses = line.manualLosses;
        break;
    }
    if (losses && !std::isfinite(*losses))
        return std::nullopt;
    return losses;
}

std::optional<std::int64_t> LinePeriod(const NetworkLine& line) {
    const WholeNumber* period = nullptr;
    switch (PageOf(line.kind)) {
    case LinePage::Trunk:
        period = &line.trunk.period;
        break;
    case LinePage::Branch:
        period = &line.branch.period;
        break;
    case LinePage::None:
        break;
    }
    // Digits beyond 64 bits are no period the user gave.
    if (!period || period->beyond64Bits)
        return std::nullopt;
    return period->value;
}

LineFigure FigureOf(const NetworkLine& line, const NumberFormat& fmt) {
    return {line.name, LineLosses(line, fmt), LinePeriod(line)};
}

} // namespace calc
