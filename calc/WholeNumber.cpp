/*
 * Reads whole numbers from field text, and rewrites a number's text as the nearest whole number.
 * ReadWholeNumber trims Unicode white space by decoding UTF-8 and reads blank text as 0. Anything
 * but an optional sign and digits reads as lowerLimit, and a value beyond 64 bits reads as
 * lowerLimit flagged beyond64Bits. WholeNumberText parses a decimal with an optional exponent and
 * a comma, dot or the format's separator. It rounds half to even by digit-string arithmetic and
 * returns its input untouched when it cannot parse it.
 */
#include "calc/WholeNumber.h"

#include <algorithm>
#include <limits>

namespace calc {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The code point that starts at s[i] and its length in bytes; a byte that
// starts no valid sequence counts as one character that is no blank.
char32_t CodePointAt(std::string_view s, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(s[i]);
    length = 1;
    // The lead byte's high bits give the length: 110xxxxx means two bytes, 1110xxxx three and
    // 11110xxx four. A sequence that would run past the end counts as one byte.
    std::size_t n = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (n == 1 || i + n > s.size())
        return b;
    // 0x7F >> n keeps the payload bits of the lead byte: five for two bytes, four for three.
    char32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80)
            return b;
        c = (c << 6) | (next & 0x3F);
    }
    length = n;
    return c;
}

// The blanks the fields ignore around a number: Unicode white space.
bool IsBlank(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string_view TrimBlanks(std::string_view s) {
    std::size_t first = s.size();
    std::size_t last = 0;
    // CodePointAt sets length on each step, so i moves a whole character. Only the first and last
    // non-blank characters count, so blanks inside the text are kept; "  12 " gives "12".
    for (std::size_t i = 0, length = 1; i < s.size(); i += length) {
        if (!IsBlank(CodePointAt(s, i, length))) {
            first = std::min(first, i);
            last = i + length;
        }
    }
    return first < last ? s.substr(first, last - first) : std::string_view();
}

bool StartsWithSeparator(std::string_view s, std::size_t i, const std::string& own) {
    return s[i] == ',' || s[i] == '.' || (!own.empty() && s.compare(i, own.size(), own) == 0);
}

std::size_t SeparatorLength(std::string_view s, std::size_t i, const std::string& own) {
    if (!own.empty() && s.compare(i, own.size(), own) == 0)
        return own.size();
    return 1;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    // Carries through trailing nines: "199" becomes "200", and "99" becomes "100".
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i - 1];
}

} // namespace

WholeNumber ReadWholeNumber(std::string_view text, std::int64_t lowerLimit) {
    const std::string_view s = TrimBlanks(text);
    if (s.empty())
        return WholeNumber(0);
    std::size_t i = 0;
    const bool negative = s[0] == '-';
    if (s[0] == '-' || s[0] == '+')
        i = 1;
    // A sign alone, or any other character including a decimal point, reads as lowerLimit without
    // the beyond64Bits flag.
    if (i == s.size() || !std::all_of(s.begin() + i, s.end(), IsDigit))
        return WholeNumber(lowerLimit);

    // Accumulated as a negative number, so that the lowest 64-bit value fits.
    std::int64_t acc = 0;
    bool overflow = false;
    for (; i < s.size() && !overflow; ++i)
        overflow = __builtin_mul_overflow(acc, std::int64_t{10}, &acc) ||
                   __builtin_sub_overflow(acc, std::int64_t{s[i] - '0'}, &acc);
    // "-9223372036854775808" fits, while the positive "9223372036854775808" reaches the lowest
    // value and is flagged here because it cannot be negated.
    if (!overflow && !negative) {
        overflow = acc == std::numeric_limits<std::int64_t>::min();
        acc = -acc;
    }
    if (overflow) {
        WholeNumber unheld(lowerLimit);
        unheld.beyond64Bits = true;
        return unheld;
    }
    return WholeNumber(acc);
}

std::string WholeNumberText(std::string_view shown, const NumberFormat& fmt) {
    const std::string_view s = shown;
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (negative)
        ++i;

    // Mantissa digits with the position of the separator among them.
    std::string digits;
    std::size_t intDigits = 0;
    bool separator = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits += s[i];
            if (!separator)
                ++intDigits;
        } else if (!separator && StartsWithSeparator(s, i, fmt.decimalSeparator)) {
            separator = true;
            // Skips the rest of a multi-byte separator; the loop's ++i steps past its first byte.
            i += SeparatorLength(s, i, fmt.decimalSeparator) - 1;
        } else {
            break;
        }
    }
    if (digits.empty())
        return std::string(shown);

    long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        const bool down = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        const std::size_t start = i;
        // Stops once the exponent passes 100000, which returns the text unchanged rather than
        // padding that many zeros.
        for (; i < s.size() && IsDigit(s[i]) && exponent <= 100000; ++i)
            exponent = exponent * 10 + (s[i] - '0');
        if (i == start || exponent > 100000)
            return std::string(shown);
        if (down)
            exponent = -exponent;
    }
    if (i != s.size())
        return std::string(shown);

    // The point moves by the exponent; what lies after it is the fraction.
    const long point = static_cast<long>(intDigits) + exponent;
    std::string whole;
    std::string fraction;
    if (point <= 0) {
        fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        whole = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(point));
        fraction = digits.substr(static_cast<std::size_t>(point));
    }
    if (whole.empty())
        whole = "0";

    // Nearest whole number, a tie to the even one.
    if (!fraction.empty() && fraction[0] >= '5') {
        // A tie is a 5 followed only by zeros, and it rounds up only from an odd whole: "2,5"
        // gives "2" and "3.5" gives "4".
        const bool tie =
            fraction[0] == '5' && fraction.find_first_not_of('0', 1) == std::string::npos;
        const bool odd = (whole.back() - '0') % 2 == 1;
        if (!tie || odd)
            Increment(whole);
    }
    // Strips leading zeros but keeps one digit: "007" gives "7", and "000" gives "0".
    const std::size_t lead = std::min(whole.find_first_not_of('0'), whole.size() - 1);
    whole.erase(0, lead);
    // A negative value that rounds to zero loses its sign, so "-0.4" gives "0".
    return (negative && whole != "0" ? "-" : "") + whole;
}

} // namespace calc
