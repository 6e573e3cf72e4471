#pragma once

#include "core/containers/string_list.h"
#include "core/files/file_manager_interface.h"

#include <iterator>

enum class EmptyLines
{
    /// The first empty line ends the list.
    EndTheList,
    Keep
};

/// The lines of a UTF-16 or ANSI text file on the disk or in a catalog. A line ends at CR LF, or at a lone CR or LF.
class LineListFileClass
{
public:
    /// A name without an extension gets "LST". A file that is missing or cannot be read has no lines.
    static LineListFileClass Load(const wchar_t* name, FileSource where = FileSource::Any,
                                  EmptyLines emptyLines = EmptyLines::EndTheList)
    {
        return {name, where, emptyLines};
    }

    void Clear();

    /// The lines up to the last that is not empty.
    int GetCount() const { return m_Count; }

    /// Range-for visits the counted lines and leaves the cursor alone.
    strListBuffer::Iterator begin() const { return m_Lines.begin(); }
    strListBuffer::Iterator end() const { return std::next(begin(), m_Count); }

    // The cursor starts on the first line, and also visits kept empty lines behind the counted ones.
    void First() { m_Lines.strListFirst(); }
    void Next() { m_Lines.strListNext(); }
    bool HasCurrent() const { return m_Lines.strListHasCurrent(); }
    /// Null when the cursor is on no line.
    const wchar_t* GetCurrent() const { return HasCurrent() ? m_Lines.strListCurrent() : nullptr; }

private:
    LineListFileClass(const wchar_t* name, FileSource where, EmptyLines emptyLines);

    void split(wchar_t* text, EmptyLines emptyLines);

    int m_Count = 0;
    strListBuffer m_Lines;
};
