#pragma once
#include <string>
#include <string_view>

namespace qnet {

// Shortest general form with at most 15 significant digits; whole numbers
// carry no decimal point ("1", "0.589767187395701", "1102.81872558594").
std::string FormatGeneral(double value);

// The same form for an interval's upper bound: the nearest text that does
// not lie below the value, so that an input equal to the bound stays in its
// interval once the bound has been written and read back.
std::string FormatGeneralNotBelow(double value);

// An interval's upper bound for an evaluation that only ever sees inputs
// rounded to `decimals` places (the browser export): the largest text with
// that many decimals that does not read back above the value. An interval
// (lower, bound] holds exactly the rounded inputs up to the last one that
// does not exceed the bound, so the rounded-down text holds the same ones;
// rounding up would take in the next rounded input, which the engine puts in
// the interval above. A bound that is itself a rounded value stays as it is.
std::string FormatFixedNotAbove(double value, int decimals);

// Fixed number of decimals ("%.8f" for tables, "%.4f" for exports).
std::string FormatFixed(double value, int decimals);

// The largest magnitude the engine reads.
inline constexpr double kLargestNumber = 1e300;

// Parses a whole field as a decimal number (optional sign, digits, point,
// exponent). Returns false when the text is not exactly one number or its
// magnitude exceeds kLargestNumber.
bool ParseNumber(std::string_view text, double& value);

}  // namespace qnet
