#pragma once

#include "core/services/module_memory.h"

#include <cwchar>
#include <iterator>
#include <string_view>

/// Zero-terminated texts packed one after the other in a single allocation of the module's memory. A text never moves,
/// so a pointer to one holds until the list is cleared, reserved again or freed.
class strListBuffer
{
public:
    struct Iterator
    {
        using iterator_category = std::forward_iterator_tag;
        using value_type = const wchar_t*;
        using difference_type = std::ptrdiff_t;

        const wchar_t* operator*() const { return text; }
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(const Iterator&) const = default;

        const wchar_t* text = nullptr;
        const wchar_t* end = nullptr;
    };

    strListBuffer() = default;
    explicit strListBuffer(int characters) { strListReserve(characters); }
    strListBuffer(const strListBuffer&) = delete;
    strListBuffer& operator=(const strListBuffer&) = delete;

    /// Range-for visits every text and leaves the cursor alone.
    Iterator begin() const { return {m_Start.get(), m_UsedEnd}; }
    Iterator end() const { return {m_UsedEnd, m_UsedEnd}; }

    /// Drops the content and makes room for `characters` + 1 characters. False when memory is short.
    bool strListReserve(int characters);
    /// The copy gets the cursor. A text that does not fit is refused whole.
    bool strListAppend(const wchar_t* text);
    bool strListAppend(std::wstring_view text);

    void strListFirst() { m_Cursor = m_Start.get(); }
    bool strListHasCurrent() const { return m_Cursor < m_UsedEnd; }
    wchar_t* strListCurrent() const { return m_Cursor; }
    void strListNext();
    /// Whether a text begins at `pointer`; the cursor stays on it.
    bool strListFindPointer(const wchar_t* pointer);

    /// The start of the free room. After writing there, move the used end with `strListSetEnd`.
    wchar_t* strListGetData() const { return m_UsedEnd; }
    int strListGetUsed() const { return static_cast<int>(m_UsedEnd - m_Start.get()); }
    int strListGetFree() const { return m_Capacity - strListGetUsed(); }
    /// Puts the used end `characters` after itself or after the start, but never outside the allocation.
    void strListSetEnd(int characters, bool fromEnd);

    /// Empties the list and keeps its room.
    void strListClear();
    void strListFree();
    void strListDestroy() { strListFree(); }

private:
    memArray<wchar_t> m_Start;
    wchar_t* m_UsedEnd = nullptr;
    wchar_t* m_Cursor = nullptr;
    int m_Capacity = 0;
};
