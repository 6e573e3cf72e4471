#pragma once

#include "core/text/strings.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace standin {

/// The engine compares names without case.
inline bool isSameName(const std::wstring& a, const wchar_t* b)
{
    return strCompare(a.c_str(), b, Case::Ignore);
}

struct NameOrder
{
    using is_transparent = void;

    bool operator()(std::wstring_view a, std::wstring_view b) const
    {
        const auto folded = [](wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c + 0; };
        return std::ranges::lexicographical_compare(a, b, {}, folded, folded);
    }
};

template <typename Value>
using NameMap = std::map<std::wstring, Value, NameOrder>;

/// The index of the first item with that name, or -1. `nameOf` is the member that holds an item's name.
template <typename Items, typename NameOf = std::identity>
int indexOfName(const Items& items, const wchar_t* name, NameOf nameOf = {})
{
    const auto found = std::ranges::find_if(
        items, [&](const auto& text) { return isSameName(text, name); }, nameOf);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// Null for an index that is out of range.
template <typename Items>
auto* itemAt(Items& items, int64_t index)
{
    return index >= 0 && index < std::ssize(items) ? &items[static_cast<size_t>(index)] : nullptr;
}

/// Answers an operation that takes a buffer and its size.
inline void copyOut(std::wstring_view text, wchar_t* buffer, int size)
{
    strCopy(strBuffer(buffer, size), text);
}

} // namespace standin
