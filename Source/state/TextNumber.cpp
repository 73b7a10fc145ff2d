#include "TextNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace orvane
{
namespace
{
// A decimal no double holds (digits, an optional point, an optional exponent) is beyond the
// largest double when its leading digit stands for a positive power of ten, and only too
// small for one otherwise.
bool isBeyondOne (std::string_view number)
{
    const auto exponentAt = std::min (number.find_first_of ("eE"), number.size());
    const auto mantissa = number.substr (0, exponentAt);
    const auto point = std::min (mantissa.find ('.'), mantissa.size());
    const auto lead = mantissa.find_first_of ("123456789");

    if (lead == std::string_view::npos)
        return false;

    const long long leadPower = lead < point ? (long long) (point - lead) - 1 : -(long long) (lead - point);

    auto exponent = number.substr (std::min (exponentAt + 1, number.size()));
    const bool negative = ! exponent.empty() && exponent.front() == '-';

    if (! exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
        exponent.remove_prefix (1);

    // Saturated far beyond any double's exponent, so that no run of digits overflows.
    long long power = 0;
    for (const char c : exponent)
        power = std::min (power * 10 + (c - '0'), 1'000'000'000LL);

    return leadPower + (negative ? -power : power) > 0;
}
} // namespace

TextNumber readTextNumber (const juce::String& text)
{
    const auto utf8 = text.trimStart().toStdString();
    const char* first = utf8.data();
    const char* const last = first + utf8.size();
    const bool negative = first != last && *first == '-';

    if (first != last && (*first == '+' || *first == '-'))
        ++first;

    if (first != last && (*first == '+' || *first == '-'))
        return {};

    double value = 0.0;
    const auto [end, error] = std::from_chars (first, last, value);

    if (error == std::errc::result_out_of_range)
        return { 0.0, isBeyondOne ({ first, (size_t) (end - first) }) };

    if (error != std::errc())
        return {};

    if (! std::isfinite (value))
        return { 0.0, true };

    return { negative ? -value : value, false };
}
} // namespace orvane
