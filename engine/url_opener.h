#pragma once

#include <cstdint>

enum class UrlRequest : int32_t
{
    Waiting = 0, ///< nothing was asked yet
    Stop = 1,    ///< ends the opener's thread without a page
    OnlineManual = 2,
    StorePage = 3,
    AddonPage = 4,
};

/// The game program's service through which menu screens open a web page. One page is opened in a run at most.
class qnIQuarnelOpenURLClass
{
public:
    static constexpr const wchar_t* kCode = L"URL";

    /// For the game program alone, as is `urlStopThread`, which waits for the thread to end.
    virtual void urlStartThread() = 0;
    virtual void urlStopThread() = 0;

    /// Returns at once. `suffix` is appended to the address of `AddonPage`; it may be empty.
    virtual void urlRequest(UrlRequest kind, const wchar_t* suffix) = 0;

    /// Nonzero after any `urlRequest`, also one that opened nothing.
    virtual int urlWasRequestMade() = 0;

protected:
    ~qnIQuarnelOpenURLClass() = default;
};
