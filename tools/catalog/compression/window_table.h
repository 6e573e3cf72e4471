#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

/// An open hash table from the six bytes of a text window to a `Value`.
template <typename Value>
class WindowTable
{
public:
    /// Null when the window is not in the table.
    Value* find(uint64_t window)
    {
        Slot& slot = slotOf(window);
        return slot.window == window ? &slot.value : nullptr;
    }

    /// The window must be new. Earlier values may move.
    Value& add(uint64_t window, Value value)
    {
        if (++m_Count > m_Slots.size() / 2)
            grow();
        return (slotOf(window) = {window, value}).value;
    }

private:
    static constexpr uint64_t kNoWindow = UINT64_MAX;

    struct Slot
    {
        uint64_t window = kNoWindow;
        Value value{};
    };

    Slot& slotOf(uint64_t window)
    {
        auto place = static_cast<size_t>(window * 0x9E3779B97F4A7C15 >> m_Shift);
        while (m_Slots[place].window != window && m_Slots[place].window != kNoWindow)
            place = (place + 1) & (m_Slots.size() - 1);
        return m_Slots[place];
    }

    void grow()
    {
        const std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(m_Slots.size() * 2));
        --m_Shift;
        for (const Slot& slot : old) {
            if (slot.window != kNoWindow)
                slotOf(slot.window) = slot;
        }
    }

    std::vector<Slot> m_Slots = std::vector<Slot>(1024);
    int m_Shift = 64 - std::countr_zero(m_Slots.size());
    size_t m_Count = 0;
};
