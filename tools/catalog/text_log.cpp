#include "tools/catalog/text_log.h"

TextLog::TextLog(const wchar_t* path, Mode mode)
    : m_File{strIsEmpty(path) ? nullptr : _wfopen(path, mode == Mode::Append ? L"a+, ccs=UNICODE" : L"w, ccs=UNICODE")}
{}

void TextLog::write(const std::wstring& text)
{
    if (m_File)
        std::fputws(text.c_str(), m_File.get());
}

bool TextLog::flush()
{
    return m_File && std::fflush(m_File.get()) == 0 && !std::ferror(m_File.get());
}
