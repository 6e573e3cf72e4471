#include "tools/dialog/message_map.h"

std::optional<LRESULT> CCmdTarget::RouteMessage(UINT message, WPARAM parameter)
{
    const UINT command = message == WM_COMMAND ? LOWORD(parameter) : 0;
    for (const MessageHandler& handler : GetMessageMap()) {
        if (handler.message == message && handler.command == command)
            return handler.call(*this, parameter);
    }
    return std::nullopt;
}
