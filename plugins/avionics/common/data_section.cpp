#include "plugins/avionics/common/data_section.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/graphics_readers.h"
#include "plugins/support/ini_values.h"
#include "plugins/support/units.h"

float avnSection::angle(const wchar_t* key, float fallback) const
{
    return has(key) ? number(key) * kRadiansPerDegree : fallback;
}

IniText avnSection::text(const wchar_t* key, const wchar_t* fallback) const
{
    return m_Ini->iniGetString(m_Name, key, fallback);
}

Vector2 avnSection::vector2(const wchar_t* key) const
{
    return iniReadVector2(*m_Ini, m_Name, key);
}

Vector3 avnSection::vector3(const wchar_t* key) const
{
    return iniReadVector3(*m_Ini, m_Name, key);
}

std::optional<ColorRGBA> avnSection::color(const wchar_t* key) const
{
    return iniReadColorRGBA(*m_Ini, m_Name, key);
}

float avnSection::unitFactor(const wchar_t* key) const
{
    return unitGetFactor(text(key));
}

TextAlignment avnSection::alignment() const
{
    return iniReadTextAlignment(*m_Ini, m_Name);
}

avnSection avnSection::section(const wchar_t* key, const wchar_t* fallback) const
{
    return {*m_Ini, text(key, fallback)};
}

std::vector<avnSection> avnSection::symbolSections(int most) const
{
    constexpr wchar_t kSymbolKey[] = L"Symbol[%02d]";
    std::vector<avnSection> sections;
    const int listed = std::min(count(kSymbolKey), most);
    for (int number = 1; number <= listed; ++number) {
        if (const avnSection symbol = section(iniName(kSymbolKey, number)); symbol.exists())
            sections.push_back(symbol);
    }
    return sections;
}

gfxViewport avnSection::displayLimits(int width, int height) const
{
    return displayLimits(width, height, {.left = 1, .top = 1, .right = width - 2, .bottom = height - 2});
}

gfxViewport avnSection::displayLimits(int width, int height, const gfxViewport& fallback) const
{
    const auto read = [this](const wchar_t* key, int edge, int size) {
        return std::max(1, std::min(integer(key, edge), size - 2));
    };
    return {.left = read(L"DisplayLimitLeft", fallback.left, width),
            .top = read(L"DisplayLimitTop", fallback.top, height),
            .right = read(L"DisplayLimitRight", fallback.right, width),
            .bottom = read(L"DisplayLimitBottom", fallback.bottom, height)};
}
