#pragma once

#include <concepts>
#include <type_traits>

/// Flags of one enumeration, with the layout of the bare integer that the engine stores. Like that integer it is
/// uninitialised unless braces follow: `FontFlags none{}`, `FontFlags two{FontFlag::Bold, FontFlag::Italic}`.
template <typename Flag>
struct FlagSet
{
    using Bits = std::underlying_type_t<Flag>;

    FlagSet() = default;

    template <std::same_as<Flag>... More>
    constexpr FlagSet(Flag first, More... more) : bits{(static_cast<Bits>(first) | ... | static_cast<Bits>(more))}
    {}

    /// True when every one of `flags` is set.
    constexpr bool has(FlagSet flags) const { return (bits & flags.bits) == flags.bits; }
    constexpr void set(FlagSet flags, bool on = true) { bits = on ? bits | flags.bits : bits & ~flags.bits; }
    constexpr void clear(FlagSet flags) { set(flags, false); }

    friend constexpr bool operator==(FlagSet, FlagSet) = default;

    Bits bits;
};
