#pragma once

// Checks that an interface's operations take the slots of its virtual table in a given order, one slot each. It reads
// our compiler's member function pointers: for a virtual function, the first word is 1 plus the function's byte offset
// in the virtual table, and the second the adjustment of `this`, which is 0 for an interface's own operations.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

/// The slot of a virtual function; none for a function that is not virtual.
template <typename Class, typename Function>
std::optional<size_t> slotOf(Function Class::*member)
{
    struct Parts
    {
        uintptr_t function;
        ptrdiff_t adjustment;
    };
    static_assert(std::is_member_function_pointer_v<decltype(member)> && sizeof(member) == sizeof(Parts));
    Parts parts;
    std::memcpy(&parts, &member, sizeof parts);
    if (parts.function % 2 == 0 || parts.adjustment != 0)
        return std::nullopt;
    return (parts.function - 1) / sizeof(void*);
}

/// A class whose first own operation takes the slot after the last of `Interface`.
template <typename Interface>
struct SlotProbe : Interface
{
    virtual void slotAfterTheLast() = 0;
};

/// The number of slots in the virtual table of `Interface`.
template <typename Interface>
size_t slotCount()
{
    return slotOf(&SlotProbe<Interface>::slotAfterTheLast).value();
}

struct SlotRow
{
    std::string name;
    std::optional<size_t> slot;
};

template <typename Member>
SlotRow slotRow(const char* name, Member member)
{
    return {name, slotOf(member)};
}

/// The row of an operation that is not overloaded.
#define SLOT_ROW(member) slotRow(#member, &member)

/// The operations must sit in the slots 0, 1, 2... in the order of `rows`, and there must be no other slot: no C++
/// virtual destructor, which takes two.
template <typename Interface>
void expectSlots(const char* interface, const std::vector<SlotRow>& rows)
{
    EXPECT_FALSE(std::has_virtual_destructor_v<Interface>) << interface << " has a virtual destructor";
    for (size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(rows[row].slot, row) << rows[row].name << " is not in the slot of its row";
    EXPECT_EQ(slotCount<Interface>(), rows.size()) << interface << " has other slots than its rows";
}

#define EXPECT_SLOTS(Interface, ...) expectSlots<Interface>(#Interface, __VA_ARGS__)
