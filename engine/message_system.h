#pragma once

/// Short messages shown over the flight.
class msgIMessageSystemClass
{
public:
    static constexpr const wchar_t* kCode = L"MSG";

    /// A printf-style format in which `%s` is a wide text. The engine trusts it, so the caller checks one that came
    /// from a file against its arguments.
    virtual void msgShowMessage(const wchar_t* format, ...) = 0;

protected:
    ~msgIMessageSystemClass() = default;
};
