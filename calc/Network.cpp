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
    switch (PageOf(line.kind)) {
    case LinePage::Trunk:
        return line.trunk.period;
    case LinePage::Branch:
        return line.branch.period;
    case LinePage::None:
        break;
    }
    return std::nullopt;
}

} // namespace calc
