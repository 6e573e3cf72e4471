/*
 * Passes window messages on to the callbacks that asked for them. An entry is a pair of message
 * and callback, so one callback may serve several messages but is held once for each.
 */
#include "core/services/message_callbacks.h"

#include "core/services/debug_output.h"

void appMsgCallbackList::appAddMsgCallback(UINT message, appMessageCallback* callback)
{
    if (m_Entries.lstFindByValue({message, callback}))
        dbgPrintWarning(L"Duplicate message callback! MsgID = %d", message);
    else if (callback)
        m_Entries.lstAppend({message, callback});
}

void appMsgCallbackList::appRemoveMsgCallback(UINT message, appMessageCallback* callback)
{
    if (m_Entries.lstFindByValue({message, callback}))
        m_Entries.lstRemoveAtCursor();
}

void appMsgCallbackList::appDispatchMsgCallbacks(UINT message, WPARAM first, LPARAM second) const
{
    for (const Entry& entry : m_Entries) {
        if (entry.message == message)
            entry.callback(message, first, second);
    }
}
