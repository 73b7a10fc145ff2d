/*
 * Parses numbers given as option text, strictly: the whole text must have the form of a decimal
 * number, because getDoubleValue alone turns unreadable text into 0 and ignores what follows a
 * number. Refusals are thrown as HostFailure, except in numberWithin, which returns an empty
 * optional.
 */
#include "NumberArgument.h"

#include "HostFailure.h"

#include <cmath>

namespace orvane::host
{
namespace
{
// Steps over the digits at p; how many there were.
int digitsAt (juce::String::CharPointerType& p)
{
    int count = 0;
    for (; p.isDigit(); ++p)
        ++count;
    return count;
}
} // namespace

// Digits may stand on either side of the point, so ".5" and "5." pass, while ".", "1e" and "12x"
// do not.
bool looksLikeNumber (const juce::String& text)
{
    const auto trimmed = text.trim();
    auto p = trimmed.getCharPointer();
    if (*p == '+' || *p == '-')
        ++p;

    int digits = digitsAt (p);
    if (*p == '.')
        digits += digitsAt (++p);
    if (digits == 0)
        return false;

    if (*p == 'e' || *p == 'E')
    {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        if (digitsAt (p) == 0)
            return false;
    }
    return p.isEmpty();
}

double numberArgument (const juce::String& option, const juce::String& text)
{
    const double value = text.trim().getDoubleValue();
    // "1e999" has the right form but overflows to infinity, hence the second test.
    if (! looksLikeNumber (text) || ! std::isfinite (value))
        throw HostFailure { "bad value for " + option + ": '" + text + "'", 2 };

    return value;
}

std::optional<double> numberWithin (const juce::String& text, const NumberRange& range)
{
    const double value = text.trim().getDoubleValue();
    // Both bounds are included. With wholeOnly set, 3.0 passes and 2.5 does not.
    if (! looksLikeNumber (text) || ! (value >= range.lowest && value <= range.highest)
        || (range.wholeOnly && value != std::floor (value)))
        return std::nullopt;

    return value;
}

double numberArgument (const juce::String& option, const juce::String& text, const NumberRange& range)
{
    const auto value = numberWithin (text, range);
    // refuseNumber throws, so the value below is present whenever it is read.
    if (! value.has_value())
        refuseNumber (option, text, range);

    return *value;
}

void refuseNumber (const juce::String& option, const juce::String& text, const NumberRange& range)
{
    throw HostFailure { option + " must be " + range.described + ": '" + text + "'", 2 };
}
} // namespace orvane::host
