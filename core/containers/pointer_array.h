#pragma once

#include "core/services/module_memory.h"
#include "core/text/strings.h"

#include <algorithm>
#include <cassert>

/// A growable array of pointers with a cursor, searched like an `lstList`. It does not own what they point to.
template <typename Item>
class arrPointerArray
{
public:
    /// Capacities stay below this.
    static constexpr int kCapacityLimit = 65535;

    Item* const* begin() const { return m_Items.get(); }
    Item* const* end() const { return begin() + m_Count; }
    Item* operator[](int index) const
    {
        assert(index >= 0 && index < m_Count);
        return m_Items[index];
    }

    int arrGetCount() const { return m_Count; }
    /// -1 when there is no cursor.
    int arrGetCursorIndex() const { return m_Cursor; }
    Item* arrGetCurrent() const { return (*this)[m_Cursor]; }

    /// The new entry gets the cursor. False when the array is full and may not or cannot double.
    bool arrPush(Item* item)
    {
        if (!m_Items)
            m_Fixed = false;
        if (m_Count == m_Capacity && (m_Fixed || !reallocate(m_Items ? m_Capacity * 2 : kFirstCapacity)))
            return false;
        m_Cursor = m_Count++;
        m_Items[m_Cursor] = item;
        return true;
    }

    /// Makes room for exactly `capacity` entries; the array grows no further.
    bool arrReserve(int capacity)
    {
        m_Fixed = true;
        return reallocate(capacity);
    }

    bool arrFindString(const wchar_t* text)
    {
        return find(text, [](const Item& item) { return &item; });
    }

    bool arrFindEntryByName(const wchar_t* name)
    {
        return find(name, [](const Item& item) -> const wchar_t* { return item.name; });
    }

    /// The cursor moves to the next entry, or else to the last.
    void arrRemoveAtCursor()
    {
        if (m_Cursor < 0)
            return;
        std::copy(begin() + m_Cursor + 1, end(), m_Items.get() + m_Cursor);
        m_Cursor = std::min(m_Cursor, --m_Count - 1);
    }

    void arrFree() { *this = {}; }

private:
    static constexpr int kFirstCapacity = 8;

    bool reallocate(int capacity)
    {
        if (capacity < m_Count || capacity >= kCapacityLimit)
            return false;
        auto items = memMakeArray<Item*>(capacity);
        if (!items)
            return false;
        std::copy(begin(), end(), items.get());
        m_Items = std::move(items);
        m_Capacity = capacity;
        return true;
    }

    template <typename NameOf>
    bool find(const wchar_t* name, NameOf nameOf)
    {
        if (strIsEmpty(name))
            return false;
        const int start = std::max(m_Cursor, 0);
        for (int tested = 0; tested < m_Count; ++tested) {
            m_Cursor = (start + tested) % m_Count;
            if (m_Items[m_Cursor] && strCompare(nameOf(*m_Items[m_Cursor]), name, Case::Ignore))
                return true;
        }
        m_Cursor = -1;
        return false;
    }

    int m_Cursor = -1;
    int m_Count = 0;
    int m_Capacity = 0;
    bool m_Fixed = false;
    memArray<Item*> m_Items;
};
