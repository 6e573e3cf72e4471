#pragma once

#include <type_traits>

// Where an interface has a destructor among its operations, the platform's own compiler gives it one slot, the deleting
// destructor: it takes a flags word, destroys the object, frees it as well when bit 0 is set, and answers the object's
// address. A C++ virtual destructor takes two slots in our compiler's layout and would move every operation after it,
// so such an interface names that slot as an operation of its own and keeps a protected, non-virtual destructor.

/// The flag of a deleting destructor that frees the object after destroying it.
inline constexpr unsigned kDeleteFreesObject = 1;

/// The body of the deleting destructor of a class whose objects are made with its `new`. Only the final class knows
/// the whole object, so that is where the slot is implemented.
template <typename Object>
void* deleteThis(Object* object, unsigned flags)
{
    static_assert(std::is_final_v<Object>);
    void* const address = object;
    if (flags & kDeleteFreesObject)
        delete object;
    else
        object->~Object();
    return address;
}

/// Ends an object through the deleting destructor slot `slot` of its interface, freeing it.
template <auto slot>
struct SlotDeleter
{
    template <typename Object>
    void operator()(Object* object) const
    {
        (object->*slot)(kDeleteFreesObject);
    }
};
