// fuzz-sources: calc/Branch.cpp calc/DecimalDigits.cpp calc/Material.cpp calc/NumberDisplay.cpp
// fuzz-sources: calc/OutputText.cpp calc/PercentForm.cpp calc/TrunkLine.cpp
// fuzz-sources: calc/TrunkLineTrace.cpp calc/WholeNumber.cpp calc/WireResistance.cpp
// fuzz-sources: resources/ResourceStrings.cpp
//
// Feeds arbitrary material texts to the resistivity reader, under several
// decimal separators, and runs both loss calculators on what it reads with
// arbitrary other inputs. Besides not crashing and no undefined behaviour:
// the reader agrees with the C library's correctly rounded parse, reading
// the extracted number again gives the same value, and every label the
// calculators write is a number or the failure mark.

#include "calc/Branch.h"
#include "calc/Material.h"
#include "calc/TrunkLine.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok, const char* what, const std::string& detail) {
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s: %s\n", what, detail.c_str());
        std::abort();
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "-", or a number in the general form: [-]digits[sep digits][E[-]digits].
bool IsNumberOrMark(const std::string& s, const std::string& sep) {
    if (s == "-")
        return true;
    std::size_t i = s.rfind('-', 0) == 0 ? 1 : 0;
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    if (i == start)
        return false;
    if (s.compare(i, sep.size(), sep) == 0) {
        i += sep.size();
        const std::size_t fraction = i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        if (i == fraction)
            return false;
    }
    if (i < s.size() && s[i] == 'E') {
        ++i;
        if (i < s.size() && s[i] == '-')
            ++i;
        const std::size_t exponent = i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        if (i == exponent)
            return false;
    }
    return i == s.size();
}

void CheckLabels(const calc::LabelWrites& labels, const std::string& sep) {
    for (const calc::LabelWrite& w : labels) {
        std::string text = w.text;
        // The few labels that wrap their number in a fixed frame.
        for (const std::string frame : {"(α = ", "(cos φ ≈ ", "(tg φ ≈ "})
            if (text.rfind(frame, 0) == 0 && text.size() > frame.size() && text.back() == ')')
                text = text.substr(frame.size(), text.size() - frame.size() - 1);
        Check(IsNumberOrMark(text, sep), "label shows a number or the mark",
              w.control + "=" + w.text);
    }
}

calc::WholeNumber Whole(FuzzedDataProvider& in) {
    calc::WholeNumber n(in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int64_t>(-1000, 100000)
                                         : in.ConsumeIntegral<std::int64_t>());
    n.beyond64Bits = in.ConsumeIntegralInRange<int>(0, 15) == 0;
    return n;
}

// The decimal fields hand over finite numbers only.
double Decimal(FuzzedDataProvider& in) {
    const double v = in.ConsumeBool() ? in.ConsumeFloatingPointInRange(-1.0, 1700.0)
                                      : in.ConsumeFloatingPoint<double>();
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    static const char* const kSeparators[] = {",", ".", "٫", "'"};
    calc::NumberFormat fmt;
    fmt.decimalSeparator = kSeparators[in.ConsumeIntegralInRange<int>(0, 3)];
    const std::string& sep = fmt.decimalSeparator;

    calc::BranchInputs branch;
    branch.temperature = Whole(in);
    branch.crossSection = Decimal(in);
    branch.length = Whole(in);
    branch.coef1 = Decimal(in);
    branch.maxAmperage = Whole(in);
    branch.coef2 = Decimal(in);
    branch.hours = Whole(in);
    branch.period = Whole(in);
    branch.amount = Whole(in);
    branch.power = Whole(in);
    branch.powerAll = Whole(in);

    calc::TrunkLineInputs trunk;
    trunk.temperature = branch.temperature;
    trunk.crossSection = Decimal(in);
    trunk.length = Whole(in);
    trunk.lengthText = std::to_string(trunk.length.value);
    trunk.coef1 = Decimal(in);
    trunk.coef2 = Decimal(in);
    trunk.period = Whole(in);
    trunk.power = Whole(in);
    trunk.useTg = in.ConsumeBool();
    trunk.coef3 = Decimal(in);
    trunk.coef3cos = Decimal(in);
    trunk.powerAll = Whole(in);

    const std::string text = in.ConsumeRemainingBytesAsString();
    branch.resistivityText = trunk.resistivityText = text;

    const std::string number = calc::ExtractNumber(text, sep);
    const std::optional<double> read = calc::ReadResistivity(text, fmt);
    Check(calc::ReadResistivity(number, fmt) == read, "the extracted number reads the same", text);

    // The C library's parse of the same digits, with a point.
    std::string plain;
    int separators = 0;
    for (std::size_t i = 0; i < number.size();) {
        if (number.compare(i, sep.size(), sep) == 0) {
            plain += '.';
            ++separators;
            i += sep.size();
        } else {
            Check(IsDigit(number[i]), "only digits and separators are extracted", text);
            plain += number[i++];
        }
    }
    if (number.empty() || separators > 1) {
        Check(!read, "no number without digits or with two separators", text);
    } else {
        errno = 0;
        const double expected = std::strtod(plain.c_str(), nullptr);
        if (std::isinf(expected))
            Check(!read, "a number beyond the double range is none", text);
        else if (errno == 0 && (expected == 0 || std::isnormal(expected)))
            Check(read && *read == expected, "correctly rounded", text);
        else
            Check(read && *read >= 0 && std::isfinite(*read), "tiny numbers read near zero", text);
    }
    if (read) {
        const double alpha = calc::TemperatureCoefficient(*read);
        Check(alpha == 0 || alpha == 0.0043 || alpha == 0.0045 || alpha == 0.002 ||
                  alpha == 0.00047 || alpha == 0.0063 || alpha == 0.0072 || alpha == 0.0003,
              "α comes from the table", text);
    }

    CheckLabels(calc::RunBranch(branch, fmt), sep);
    CheckLabels(calc::RunTrunkLine(trunk, fmt).labels, sep);
    return 0;
}
