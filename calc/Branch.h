#pragma once

// The single-phase branch calculator: one typical branch, all like branches,
// and their percentages, with the losses capped by the consumption.

#include "calc/LabelWrite.h"
#include "calc/NumberDisplay.h"
#include "calc/WholeNumber.h"

#include <optional>
#include <string>

namespace calc {

struct BranchInputs {
    std::string resistivityText;  // sComboBox1
    WholeNumber temperature = 30; // sSpinEdit2
    double crossSection = 16;     // sDecimalSpinEdit11
    WholeNumber length = 35;      // sSpinEdit8
    double coef1 = 1;             // sDecimalSpinEdit4, K
    WholeNumber maxAmperage = 16; // sSpinEdit11, I
    double coef2 = 0.2;           // sDecimalSpinEdit3, Kисп
    WholeNumber hours = 24;       // sSpinEdit13, Ч
    WholeNumber period = 365;     // sSpinEdit14, Д
    WholeNumber amount = 20;      // sSpinEdit12, N
    WholeNumber power = 51000;    // sSpinEdit10, Pотв
    WholeNumber powerAll = 54000; // sSpinEdit9, Pсети
    bool operator==(const BranchInputs&) const = default;
};

struct BranchRun {
    LabelWrites labels;
    // The energy lost in all like branches that the page shows as "Потеряно",
    // unrounded; none when the run stopped before it.
    std::optional<double> losses;
    // The same as a percentage of the branches' consumption (block 4); none
    // when the run stopped before it.
    std::optional<double> linePercent;
};

BranchRun RunBranchLine(const BranchInputs& in, const NumberFormat& fmt);

// The label writes of RunBranchLine.
LabelWrites RunBranch(const BranchInputs& in, const NumberFormat& fmt);

} // namespace calc
