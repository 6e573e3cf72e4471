#include "core/containers/string_list.h"

#include "core/text/strings.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Text that was written into the free room may lack its terminator.
template <typename Character>
Character* textAfter(Character* text, Character* end)
{
    Character* terminator = std::find(text, end, L'\0');
    return terminator == end ? end : terminator + 1;
}

} // namespace

strListBuffer::Iterator& strListBuffer::Iterator::operator++()
{
    text = textAfter(text, end);
    return *this;
}

strListBuffer::Iterator strListBuffer::Iterator::operator++(int)
{
    const Iterator before = *this;
    ++*this;
    return before;
}

bool strListBuffer::strListReserve(int characters)
{
    strListFree();
    if (characters < 0 || characters == INT_MAX)
        return false;
    m_Start = memMakeArray<wchar_t>(characters + 1);
    m_UsedEnd = m_Cursor = m_Start.get();
    m_Capacity = m_Start ? characters + 1 : 0;
    return m_Start != nullptr;
}

bool strListBuffer::strListAppend(const wchar_t* text)
{
    return strListAppend(strView(text));
}

bool strListBuffer::strListAppend(std::wstring_view text)
{
    const size_t size = text.size() + 1;
    if (size > static_cast<size_t>(strListGetFree()))
        return false;
    m_Cursor = strCopy({m_UsedEnd, size}, text);
    m_UsedEnd += size;
    return true;
}

void strListBuffer::strListNext()
{
    if (strListHasCurrent())
        m_Cursor = textAfter(m_Cursor, m_UsedEnd);
}

bool strListBuffer::strListFindPointer(const wchar_t* pointer)
{
    if (!pointer)
        return false;
    strListFirst();
    while (strListHasCurrent() && m_Cursor != pointer)
        strListNext();
    return strListHasCurrent();
}

void strListBuffer::strListSetEnd(int characters, bool fromEnd)
{
    const int64_t used = int64_t{characters} + (fromEnd ? strListGetUsed() : 0);
    m_UsedEnd = m_Start.get() + std::clamp<int64_t>(used, 0, m_Capacity);
}

void strListBuffer::strListClear()
{
    std::fill_n(m_Start.get(), m_Capacity, L'\0');
    m_UsedEnd = m_Cursor = m_Start.get();
}

void strListBuffer::strListFree()
{
    m_Start.reset();
    m_UsedEnd = m_Cursor = nullptr;
    m_Capacity = 0;
}
