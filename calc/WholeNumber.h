#pragma once

// Whole numbers as the pages hand them over: the reading of an integer
// field's text, and the whole number that a shown result stands for.

#include "calc/NumberDisplay.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace calc {

// A whole-number input. A plain number converts implicitly, so a caller that
// holds a value in range passes it as it is.
struct WholeNumber {
    WholeNumber(std::int64_t v = 0) : value(v) {}

    std::int64_t value;
    // The text held digits beyond 64 bits: `value` is the field's reading of
    // it, not the number typed, so a calculator fails this input's check.
    bool beyond64Bits = false;

    bool operator==(const WholeNumber&) const = default;
};

// A calculator takes a whole-number input that is 0 or more and is the
// number the user typed.
inline bool NonNegativeAsTyped(const WholeNumber& n) {
    return !n.beyond64Bits && n.value >= 0;
}

inline std::ostream& operator<<(std::ostream& os, const WholeNumber& n) {
    return os << n.value << (n.beyond64Bits ? " (beyond 64 bits)" : "");
}

// The integer field's reading rule for its text (UTF-8): blanks around it are
// ignored; empty reads 0; an optional sign and ASCII digits within 64 bits
// read as that number; anything else reads `lowerLimit`, and a sign with
// digits beyond 64 bits is also marked beyond64Bits.
WholeNumber ReadWholeNumber(std::string_view text, std::int64_t lowerLimit);

// The whole number that a shown number stands for, in plain digits: "5803"
// stays, "1,58975999999998E15" becomes "1589759999999980", a fraction is
// rounded to the nearest, a tie to the even neighbour. The separator is
// fmt's, or "," or ".". A text that shows no number comes back unchanged.
std::string WholeNumberText(std::string_view shown, const NumberFormat& fmt);

} // namespace calc
