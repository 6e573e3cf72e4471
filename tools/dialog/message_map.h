#pragma once

#include <optional>
#include <span>

#include <windows.h>

class CCmdTarget;

/// One row of a message map. Make it with the `on...` functions below.
struct MessageHandler
{
    UINT message;
    /// The control or command id for WM_COMMAND; else 0.
    UINT command;
    LRESULT (*call)(CCmdTarget& target, WPARAM parameter);
};

using MessageMap = std::span<const MessageHandler>;

/// An object whose member functions handle messages:
///
///     MessageMap CMyDlg::GetMessageMap() const
///     {
///         static constexpr MessageHandler kMap[] = {onTimer<&CMyDlg::OnTimer>(), onCommand<&CMyDlg::OnGo>(IDC_GO)};
///         return kMap;
///     }
class CCmdTarget
{
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    /// Calls the first handler that the map has for the message; nothing when it has none.
    std::optional<LRESULT> RouteMessage(UINT message, WPARAM parameter);
    bool RouteCommand(UINT command) { return RouteMessage(WM_COMMAND, command).has_value(); }

protected:
    virtual MessageMap GetMessageMap() const { return {}; }
};

namespace message_map_detail {

template <typename Owner, typename Function>
Owner& ownerOf(Function Owner::*, CCmdTarget& target)
{
    return static_cast<Owner&>(target);
}

template <auto Handler>
LRESULT callPlain(CCmdTarget& target, WPARAM)
{
    (ownerOf(Handler, target).*Handler)();
    return 0;
}

} // namespace message_map_detail

/// A command or a button's click, for `void Handler()`.
template <auto Handler>
constexpr MessageHandler onCommand(UINT command)
{
    return {WM_COMMAND, command, message_map_detail::callPlain<Handler>};
}

/// For `void Handler()`.
template <auto Handler>
constexpr MessageHandler onPaint()
{
    return {WM_PAINT, 0, message_map_detail::callPlain<Handler>};
}

/// For `void Handler()`.
template <auto Handler>
constexpr MessageHandler onDestroy()
{
    return {WM_DESTROY, 0, message_map_detail::callPlain<Handler>};
}

/// For `void Handler(UINT_PTR timer)`.
template <auto Handler>
constexpr MessageHandler onTimer()
{
    return {WM_TIMER, 0, [](CCmdTarget& target, WPARAM timer) -> LRESULT {
                (message_map_detail::ownerOf(Handler, target).*Handler)(timer);
                return 0;
            }};
}

/// For `HCURSOR Handler()`.
template <auto Handler>
constexpr MessageHandler onQueryDragIcon()
{
    return {WM_QUERYDRAGICON, 0, [](CCmdTarget& target, WPARAM) {
                return reinterpret_cast<LRESULT>((message_map_detail::ownerOf(Handler, target).*Handler)());
            }};
}
