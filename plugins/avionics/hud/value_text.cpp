/*
 * Reads a symbol's number style from its configuration section and prints values in it, through
 * the style's own format or with a thousands separator.
 */
#include "plugins/avionics/hud/value_text.h"

#include "plugins/support/geometry/scalars.h"

avnValueStyle avnReadValueStyle(const avnSection& section)
{
    return {.format = avnTextFormat{section},
            .separatesThousands = section.flag(L"UseThousandsSeparator"),
            .zeroesLastDigit = section.flag(L"ZeroLSD"),
            .divisor = section.number(L"DisplayDigit", 1) * section.unitFactor(L"DisplayUnit")};
}

void avnFormatValueText(TextBuffer out, float value, const avnValueStyle& style)
{
    const float shown = style.scaled(value);
    if (!style.separatesThousands) {
        style.format.print(out, shown, kWholeNumberFormat);
    } else if (shown > 1000) {
        const int whole = truncateTo<int>(shown);
        // With zeroesLastDigit, 12345.6 becomes 12 and 345 - 5, printed as "12,340"; the padding
        // keeps 12045 from reading "12,45".
        avnFormatText(out, L"%d,%03d", whole / 1000, whole % 1000 - (style.zeroesLastDigit ? whole % 10 : 0));
    } else {
        avnFormatText(out, kWholeNumberFormat, shown);
    }
}
