#pragma once

#include "core/containers/string_list.h"
#include "core/ini/ini_records.h"
#include "core/text/paths.h"

enum class TextCase : int32_t
{
    AsStored,
    Upper,
    Lower
};

struct IniSettings
{
    /// A getter that does not find its key adds it with the default.
    bool writeDefaults = false;
    bool skipRead = false;
    /// Characters of room for included files and for changes, beyond what the file itself needs. It never grows.
    int extraSize = 61440;
};

/// What an `iniFileClass` holds at one moment, for `iniFileClass::iniRestore`: copies of its records, made in advance
/// so that putting them back needs no memory.
class iniSnapshot
{
public:
    /// False when memory was too short to copy every record, and once the snapshot has been put back.
    explicit operator bool() const { return m_Whole; }

private:
    friend class iniFileClass;

    iniSnapshot(const IniRecordList<iniSectionRecord>& sections, int usedText);

    IniRecordList<iniSectionRecord> m_Sections;
    int m_UsedText;
    bool m_Whole = true;
};

/// An INI file in memory, read from the disk or a catalog. Names compare without case, and the first of two equal names
/// wins. Comments are not kept. One thread uses an object at a time.
///
/// Modules hand these objects to each other, so an object copies every text it is given, keeps all it owns in module
/// memory, and has no virtual operations: it outlives any module that has changed it.
class iniFileClass : public memObject
{
public:
    /// A path without an extension gets "INI".
    explicit iniFileClass(const wchar_t* path, const IniSettings& settings = {});

    const wchar_t* iniGetPath() const { return m_Path; }
    /// False when the constructor skipped reading, or found the file missing or empty.
    bool iniWasRead() const { return !m_NotRead; }
    /// Returns the old setting.
    bool iniSetWriteDefaults(bool writeDefaults) { return std::exchange(m_WriteDefaults, writeDefaults); }

    /// Adds the new sections of a file, and then those of the files it includes. What does not fit is cut off. False
    /// when the file is missing or empty.
    bool iniRead(const wchar_t* name);
    bool iniReload();
    /// Writes everything into one UTF-16 file, which replaces the old one only once it is whole. A path given here
    /// becomes the object's own.
    bool iniSave(const wchar_t* path = nullptr);
    bool iniWrite(const wchar_t* path = nullptr) { return iniSave(path); }
    void iniClear();
    void iniReset() { iniClear(); }

    /// `iniRestore` puts back what the object held when the snapshot was taken, as long as it was not cleared or
    /// reloaded in between. It reads no file and allocates nothing, since the snapshot holds the records and the texts
    /// of that moment are still in the object; the room that later changes took is free again. A snapshot is put back
    /// once, and one that is false puts nothing back: the restore then fails and changes nothing.
    iniSnapshot iniTakeSnapshot() const { return iniSnapshot{m_Sections, m_Text.strListGetUsed()}; }
    bool iniRestore(iniSnapshot& snapshot);

    // A getter also decides the form in which its key is saved: "1.5" that was read as an integer is saved as "1".

    int iniGetInt(const wchar_t* section, const wchar_t* key, int fallback = 0);
    float iniGetFloat(const wchar_t* section, const wchar_t* key, float fallback = 0);
    /// "TRUE", "FALSE" or a number, which is turned into one of the two words when defaults are written.
    bool iniGetBool(const wchar_t* section, const wchar_t* key, bool fallback = false);
    /// Hexadecimal after "0x", octal after "0", else decimal.
    uint32_t iniGetHex(const wchar_t* section, const wchar_t* key, uint32_t fallback = 0);
    /// The default keeps its case.
    IniText iniGetString(const wchar_t* section, const wchar_t* key, const wchar_t* fallback = L"",
                         TextCase textCase = TextCase::AsStored);
    /// Returns the buffer. With a null buffer nothing changes, and the result is null exactly when the key is missing.
    const wchar_t* iniGetString(const wchar_t* section, const wchar_t* key, const wchar_t* fallback, TextBuffer out,
                                TextCase textCase = TextCase::AsStored);

    // A setter adds a missing key or section at the end. It fails when a text does not fit the room that is left, and
    // for what would change the saved file's structure: a line break, an empty name, or a key name that holds "=" or
    // begins with "[", "#" or ";". A value loses the white space at its ends, as it would in the saved file.

    bool iniSetInt(const wchar_t* section, const wchar_t* key, int value);
    bool iniSetFloat(const wchar_t* section, const wchar_t* key, float value);
    bool iniSetBool(const wchar_t* section, const wchar_t* key, bool value);
    bool iniSetHex(const wchar_t* section, const wchar_t* key, uint32_t value);
    bool iniSetString(const wchar_t* section, const wchar_t* key, const wchar_t* value);
    /// Adds a copy of the record and of its texts. Also fails when the key exists.
    bool iniAddKeyRecord(const wchar_t* section, const iniKeyRecord* key);

    void iniDeleteKey(const wchar_t* section, const wchar_t* key);
    void iniDeleteSection(const wchar_t* section) { m_Sections.remove(section); }
    /// Fails like a setter, and when another section has the new name.
    bool iniRenameSection(const wchar_t* newName, const wchar_t* oldName);
    void iniMoveSectionToFront(const wchar_t* section);

    const iniKeyRecord* iniFindKey(const wchar_t* section, const wchar_t* key) { return findKey(section, key); }
    bool iniHasSection(const wchar_t* section) { return m_Sections.find(section) != nullptr; }
    bool iniHasKey(const wchar_t* section, const wchar_t* key) { return findKey(section, key) != nullptr; }

    /// For a pattern such as "Pilot%03d": how many of the numbers 1, 2, 3 and so on exist, up to the first gap.
    int iniCountSections(const wchar_t* pattern) { return m_Sections.countNumbered(pattern); }
    int iniCountNumberedKeys(const wchar_t* section, const wchar_t* pattern);

    /// For range-for, which no look-up disturbs.
    const IniRecordList<iniSectionRecord>& iniGetSections() const { return m_Sections; }

    // The sections have a cursor, and so have the keys of each. Every operation that is given a name moves the cursor
    // to what it finds, or clears it. Without a current section or key, `out` is left alone.

    int iniGetSectionCount() const { return m_Sections.lstGetCount(); }
    /// 0, or -1 when there are no sections.
    int iniFirstSection() { return m_Sections.first(); }
    void iniNextSection() { m_Sections.next(); }
    bool iniSeekSection(int index);
    /// -1 when there is no current section.
    int iniGetSectionIndex() const { return m_Sections.currentIndex(); }
    void iniGetSectionName(TextBuffer out) { m_Sections.getCurrentName(out); }

    int iniGetKeyCount(const wchar_t* section);
    /// -1 when the section exists and has no keys; else 0.
    int iniFirstKey(const wchar_t* section);
    void iniNextKey(const wchar_t* section);
    void iniGetKeyName(const wchar_t* section, TextBuffer out);

private:
    iniKeyRecord* findKey(const wchar_t* section, const wchar_t* key);
    bool setValue(const wchar_t* section, const wchar_t* key, const IniValue& value);
    bool addKey(const wchar_t* section, iniKeyRecord key);
    iniSectionRecord* findOrAddSection(const wchar_t* name);
    const wchar_t* storeValue(const wchar_t* text);
    const wchar_t* storeText(std::wstring_view text);

    PathBuffer m_Path;
    IniRecordList<iniSectionRecord> m_Sections;
    strListBuffer m_Text;
    bool m_WriteDefaults;
    bool m_NotRead = true;
    OwnedText m_EmptyText{strDuplicate(L"")};
    OwnedText m_TrueText{strDuplicate(L"TRUE")};
    OwnedText m_FalseText{strDuplicate(L"FALSE")};
};
