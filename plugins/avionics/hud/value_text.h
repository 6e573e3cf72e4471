#pragma once

#include "plugins/avionics/common/text_format.h"

/// How a symbol turns a value into its text.
struct avnValueStyle
{
    /// The value in the units shown. A divisor that is not above 0 leaves it as it is.
    float scaled(float value) const { return divisor > 0 ? value / divisor : value; }

    avnTextFormat format;
    bool separatesThousands = false; ///< as in "12,345"; the format is then not used
    bool zeroesLastDigit = false;    ///< of a value with a separator in it
    float divisor = 1;
};

/// From the keys TextFormat, UseThousandsSeparator, ZeroLSD, DisplayUnit and DisplayDigit.
avnValueStyle avnReadValueStyle(const avnSection& section);

void avnFormatValueText(TextBuffer out, float value, const avnValueStyle& style);
