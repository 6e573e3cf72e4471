#pragma once

#include "core/ini/ini_file.h"
#include "engine/font.h"
#include "engine/render_target.h"
#include "engine/vector.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <vector>

/// The index of the first row whose name equals `name` without regard to case.
template <typename Table, typename NameOf = std::identity>
std::optional<int> avnFindName(const Table& table, const wchar_t* name, NameOf nameOf = {})
{
    const auto row = std::ranges::find_if(
        table, [name](const wchar_t* candidate) { return strCompare(candidate, name, Case::Ignore); }, nameOf);
    return row == std::end(table) ? std::nullopt : std::optional<int>{row - std::begin(table)};
}

/// One section of the avionics data file, which need not exist. Numbers come as they were written: any of them may be
/// zero, negative, huge or infinite.
class avnSection
{
public:
    avnSection(iniFileClass& ini, const wchar_t* name) : m_Ini{&ini}, m_Name{name} {}

    iniFileClass& ini() const { return *m_Ini; }
    const wchar_t* name() const { return m_Name; }

    bool exists() const { return m_Ini->iniHasSection(m_Name); }
    bool has(const wchar_t* key) const { return m_Ini->iniHasKey(m_Name, key); }

    bool flag(const wchar_t* key, bool fallback = false) const { return m_Ini->iniGetBool(m_Name, key, fallback); }
    int integer(const wchar_t* key, int fallback = 0) const { return m_Ini->iniGetInt(m_Name, key, fallback); }
    float number(const wchar_t* key, float fallback = 0) const { return m_Ini->iniGetFloat(m_Name, key, fallback); }
    /// Degrees in the file; the result and the fallback are radians.
    float angle(const wchar_t* key, float fallback = 0) const;
    IniText text(const wchar_t* key, const wchar_t* fallback = L"") const;
    Vector2 vector2(const wchar_t* key) const;
    Vector3 vector3(const wchar_t* key) const;
    std::optional<ColorRGBA> color(const wchar_t* key) const;
    /// What the unit that the key names is in the engine's units; 1 without one.
    float unitFactor(const wchar_t* key) const;
    TextAlignment alignment() const;

    /// How many keys a pattern such as "Symbol[%02d]" finds, counting from 1 up to the first gap.
    int count(const wchar_t* pattern) const { return m_Ini->iniCountNumberedKeys(m_Name, pattern); }

    /// The section that the key's value names.
    avnSection section(const wchar_t* key, const wchar_t* fallback = L"") const;
    /// The sections that the first `most` of the keys Symbol[01], Symbol[02] ... name, less those that do not exist.
    std::vector<avnSection> symbolSections(int most = INT_MAX) const;

    /// The four DisplayLimit keys, each kept one pixel inside a texture of that size.
    gfxViewport displayLimits(int width, int height) const;
    gfxViewport displayLimits(int width, int height, const gfxViewport& fallback) const;

private:
    iniFileClass* m_Ini;
    IniText m_Name;
};
