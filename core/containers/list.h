#pragma once

#include "core/services/module_memory.h"
#include "core/text/strings.h"

#include <cassert>
#include <iterator>
#include <utility>

/// A doubly-linked list with a cursor. Every find starts at the cursor, wraps around, and leaves the cursor on what it
/// found or clears it, so looking items up in stored order costs one step each. Range-for leaves the cursor alone.
///
/// Nodes come from the module's memory, so another module may grow or shrink the list. An item stays at its address
/// until it is removed. A list of raw pointers does not own what they point to.
template <typename Item>
class lstList
{
    struct Node : memObject
    {
        explicit Node(Item&& value) : item{std::move(value)} {}

        Node* next = nullptr;
        Node* previous = nullptr;
        Item item;
    };

    template <typename Value>
    struct Iterator
    {
        using iterator_category = std::forward_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        Value& operator*() const { return node->item; }
        Iterator& operator++()
        {
            node = node->next;
            return *this;
        }
        Iterator operator++(int) { return {std::exchange(node, node->next)}; }
        bool operator==(const Iterator&) const = default;

        Node* node = nullptr;
    };

public:
    lstList() = default;
    ~lstList() { lstClear(); }
    lstList(const lstList&) = delete;
    lstList& operator=(const lstList&) = delete;

    Iterator<Item> begin() { return {m_First}; }
    Iterator<Item> end() { return {}; }
    Iterator<const Item> begin() const { return {m_First}; }
    Iterator<const Item> end() const { return {}; }

    /// Exchanges the items and the cursors of two lists, allocating nothing.
    void lstSwap(lstList& other) noexcept
    {
        std::swap(m_Cursor, other.m_Cursor);
        std::swap(m_First, other.m_First);
        std::swap(m_Last, other.m_Last);
        std::swap(m_Count, other.m_Count);
        std::swap(m_CursorIndex, other.m_CursorIndex);
    }

    int lstGetCount() const { return m_Count; }
    bool lstHasCursor() const { return m_Cursor != nullptr; }
    /// -1 without a cursor, except after a seek past the end, which leaves the count.
    int lstGetCursorIndex() const { return m_CursorIndex; }

    /// The item at the cursor, which must exist.
    Item& lstGetCurrent()
    {
        assert(m_Cursor);
        return m_Cursor->item;
    }

    /// The new item gets the cursor. False when memory is short.
    bool lstAppend(Item item) { return insert(std::move(item), nullptr, m_Count); }

    /// Without a cursor the item goes first. It gets the cursor; false when memory is short.
    bool lstInsertBeforeCursor(Item item)
    {
        return m_Cursor ? insert(std::move(item), m_Cursor, m_CursorIndex) : insert(std::move(item), m_First, 0);
    }

    /// Takes the item at the cursor out and returns it. The cursor moves to the next item, or else to the last.
    Item lstRemoveAtCursor()
    {
        assert(m_Cursor);
        const std::unique_ptr<Node> node{m_Cursor};
        unlink(m_Cursor);
        if (node->next)
            setCursor(node->next, m_CursorIndex);
        else
            setCursor(m_Last, m_Count - 1);
        return std::move(node->item);
    }

    void lstMoveToFront()
    {
        if (m_Cursor) {
            unlink(m_Cursor);
            link(m_Cursor, m_First, 0);
        }
    }

    void lstMoveToBack()
    {
        if (m_Cursor) {
            unlink(m_Cursor);
            link(m_Cursor, nullptr, m_Count);
        }
    }

    /// Puts the cursor on item `index`, in one step when that is a neighbour. Past the end there is no cursor.
    void lstSeekIndex(int index)
    {
        if (m_Cursor && index == m_CursorIndex - 1) {
            setCursor(m_Cursor->previous, index);
            return;
        }
        if (!m_Cursor || index < m_CursorIndex)
            setCursor(m_First, m_First ? 0 : -1);
        while (m_Cursor && m_CursorIndex < index)
            setCursor(m_Cursor->next, m_CursorIndex + 1);
    }

    void lstClear()
    {
        while (m_First) {
            setCursor(m_First, 0);
            lstRemoveAtCursor();
        }
        setCursor(nullptr, -1);
    }
    void lstDestroy() { lstClear(); }

    template <typename Predicate>
    bool lstFindIf(Predicate matches)
    {
        for (int tested = 0; tested < m_Count; ++tested) {
            if (!m_Cursor)
                setCursor(m_First, 0);
            if (matches(std::as_const(m_Cursor->item)))
                return true;
            setCursor(m_Cursor->next, m_CursorIndex + 1);
        }
        setCursor(nullptr, -1);
        return false;
    }

    bool lstFindByValue(const Item& value)
    {
        return lstFindIf([&](const Item& item) { return item == value; });
    }

    // The finds below skip null items. Names compare without case, and an empty name leaves the cursor where it is.

    /// For items that are texts, or records with a `name`.
    bool lstFindByName(const wchar_t* name)
    {
        if constexpr (std::is_convertible_v<Item, const wchar_t*>)
            return !strIsEmpty(name) &&
                   lstFindIf([&](const wchar_t* item) { return strCompare(item, name, Case::Ignore); });
        else
            return lstFindRecordByName(name);
    }

    /// For records whose `name` is an array of characters or a pointer to them.
    bool lstFindRecordByName(const wchar_t* name)
    {
        return !strIsEmpty(name) &&
               findRecord([&](const auto& record) { return strCompare(record.name, name, Case::Ignore); });
    }

    /// For records whose `name` is an `OwnedText`, which may be null.
    bool lstFindByNameFrom(const wchar_t* name)
    {
        return !strIsEmpty(name) &&
               findRecord([&](const auto& record) { return strCompare(record.name.get(), name, Case::Ignore); });
    }

    bool lstFindById(int id)
    {
        return findRecord([&](const auto& record) { return record.id == id; });
    }

    bool lstFindByHandle(int handle)
    {
        return findRecord([&](const auto& record) { return record.handle == handle; });
    }

private:
    /// An item is a record, or a raw or smart pointer to one.
    template <typename Predicate>
    bool findRecord(Predicate matches)
    {
        return lstFindIf([&](const Item& item) {
            if constexpr (requires { *item; })
                return item && matches(*item);
            else
                return matches(item);
        });
    }

    void setCursor(Node* node, int index)
    {
        m_Cursor = node;
        m_CursorIndex = index;
    }

    bool insert(Item&& item, Node* before, int index)
    {
        Node* node = new Node{std::move(item)};
        if (node)
            link(node, before, index);
        return node != nullptr;
    }

    /// Links `node` in before `before`, or at the end, and gives it the cursor.
    void link(Node* node, Node* before, int index)
    {
        node->next = before;
        node->previous = before ? before->previous : m_Last;
        (node->previous ? node->previous->next : m_First) = node;
        (before ? before->previous : m_Last) = node;
        ++m_Count;
        setCursor(node, index);
    }

    void unlink(Node* node)
    {
        (node->previous ? node->previous->next : m_First) = node->next;
        (node->next ? node->next->previous : m_Last) = node->previous;
        --m_Count;
    }

    Node* m_Cursor = nullptr;
    Node* m_First = nullptr;
    Node* m_Last = nullptr;
    int m_Count = 0;
    int m_CursorIndex = -1;
};
