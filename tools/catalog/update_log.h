#pragma once

#include "tools/catalog/text_log.h"

/// The log that an installation keeps of its updates. An empty path means no log.
class UpdateLog : public TextLog
{
public:
    explicit UpdateLog(const wchar_t* path) : TextLog{path, Mode::Append} {}

    /// Writes a line that is marked and counted as an error.
    template <typename... Arguments>
    void patLogError(const wchar_t* format, const Arguments&... arguments)
    {
        ++m_ErrorCount;
        print(L"***** ERROR: ");
        print(format, arguments...);
    }

    void patLogFailed();
    void patLogSeparator();

    int errorCount() const { return m_ErrorCount; }

private:
    int m_ErrorCount = 0;
};

/// Opens the log's section for a new version with the installer's text and the local time.
bool patLogVersion(const wchar_t* logPath, const wchar_t* text);
