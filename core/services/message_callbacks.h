#pragma once

#include "core/containers/list.h"
#include "core/services/shell_types.h"

/// Who wants to see which window message, in the order in which they asked.
class appMsgCallbackList
{
public:
    void appAddMsgCallback(UINT message, appMessageCallback* callback);
    void appRemoveMsgCallback(UINT message, appMessageCallback* callback);
    void appClearMsgCallbacks() { m_Entries.lstClear(); }
    void appDispatchMsgCallbacks(UINT message, WPARAM first, LPARAM second) const;

private:
    struct Entry
    {
        UINT message;
        appMessageCallback* callback;

        bool operator==(const Entry&) const = default;
    };

    lstList<Entry> m_Entries;
};
