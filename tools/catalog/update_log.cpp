#include "tools/catalog/update_log.h"

void UpdateLog::patLogFailed()
{
    print(L"*************************** PATCH FAILED! ****************************\n");
}

void UpdateLog::patLogSeparator()
{
    print(L"----------------------------------------------------------------------\n");
}

bool patLogVersion(const wchar_t* logPath, const wchar_t* text)
{
    SYSTEMTIME now;
    GetLocalTime(&now);

    UpdateLog log{logPath};
    log.print(L"======================================================================\n");
    log.print(L"%s\n", text);
    log.print(L"Date and Time: %02d/%02d/%4d %02d:%02d\n", now.wMonth, now.wDay, now.wYear, now.wHour, now.wMinute);
    log.patLogSeparator();
    return log.flush();
}
