// The operations of `iniFileClass` that read and write files.

#include "core/files/file_functions.h"
#include "core/files/managed_file.h"
#include "core/ini/ini_file.h"
#include "core/ini/ini_parser.h"
#include "core/platform/replacement_file.h"
#include "core/platform/shielded.h"
#include "core/text/code_page.h"

#include <algorithm>
#include <climits>

namespace {

constexpr wchar_t kExtension[] = L"INI";

/// Appends a file's text and a terminator to `store`, cut to the room that is left. Empty when nothing was read.
std::span<wchar_t> appendFile(const wchar_t* name, strListBuffer& store)
{
    const std::span room{store.strListGetData(), static_cast<size_t>(store.strListGetFree())};
    const size_t bytes = ManagedFile{name}.read(std::as_writable_bytes(room));
    // A full store gives an empty room and so no bytes. Returning here also keeps `room.size() -
    // 1` below from wrapping.
    if (bytes == 0)
        return {};

    size_t length = 0;
    if (bytes >= sizeof(wchar_t) && room[0] == kByteOrderMark) {
        room[0] = L' ';
        // The division drops an odd last byte, and one place is kept for the terminator: 20 bytes
        // in a room of 10 characters give 9.
        length = std::min(bytes / sizeof(wchar_t), room.size() - 1);
    } else {
        // The ANSI bytes lie where the result has to go, so they are converted into a separate
        // string before being overwritten.
        length = strFromAnsi({reinterpret_cast<const char*>(room.data()), bytes}).copy(room.data(), room.size() - 1);
    }
    room[length] = L'\0';
    store.strListSetEnd(static_cast<int>(length) + 1, true);
    return room.first(length + 1);
}

/// "a.ini" and ".\a.ini" are one file.
bool isSameFile(const wchar_t* first, const wchar_t* second)
{
    const auto withoutCurrentFolder = [](const wchar_t* name) {
        return strView(name).starts_with(kCurrentFolder) ? name + strView(kCurrentFolder).size() : name;
    };
    return strCompare(withoutCurrentFolder(first), withoutCurrentFolder(second), Case::Ignore);
}

/// A file whose includes are being read.
struct IncludingFile
{
    const wchar_t* name;
    std::vector<const wchar_t*> includes;
    size_t next = 0;
};

} // namespace

iniFileClass::iniFileClass(const wchar_t* path, const IniSettings& settings) : m_WriteDefaults{settings.writeDefaults}
{
    pathMakeFileName(nullptr, path, kExtension, m_Path);
    // The sum is made in 64 bits so that it cannot overflow before the cut to INT_MAX. Included
    // files go into the same store, which `iniRead` does not enlarge, so `extraSize` has to make
    // room for them.
    const int64_t size = int64_t{pathGetFileSize(m_Path)} + std::max(settings.extraSize, 0);
    m_Text.strListReserve(static_cast<int>(std::min<int64_t>(size, INT_MAX)));
    m_NotRead = settings.skipRead || !iniRead(m_Path);
}

bool iniFileClass::iniRead(const wchar_t* name)
{
    return shielded(false, [&] {
        // Data files decide how long the chain gets, so it is not kept on the call stack.
        std::vector<IncludingFile> chain;
        const auto enter = [&](const wchar_t* file) {
            const std::span text = appendFile(file, m_Text);
            if (!text.empty())
                chain.push_back({file, iniParse(text, m_Sections, file, m_Path)});
            return !text.empty();
        };

        const bool read = enter(name);
        // Goes depth first: if A includes B and C, and B includes D, the texts are read in the
        // order A, B, D, C.
        while (!chain.empty()) {
            IncludingFile& last = chain.back();
            if (last.next == last.includes.size()) {
                chain.pop_back();
                continue;
            }
            // The pointer is copied and the index advanced before `enter`, whose push_back may
            // move the chain's elements and leave `last` dangling.
            const wchar_t* include = last.includes[last.next++];
            // Only files still open in the chain are refused, which ends a cycle. A file already
            // finished is read again if named again, and a failed include does not change the
            // result.
            if (std::ranges::none_of(chain, [&](const IncludingFile& file) { return isSameFile(file.name, include); }))
                enter(include);
        }
        return read;
    });
}

bool iniFileClass::iniReload()
{
    iniClear();
    return iniRead(m_Path);
}

bool iniFileClass::iniSave(const wchar_t* path)
{
    // The new path stays in effect even when the save fails, both for later saves without a path
    // and for `iniReload`.
    if (path)
        pathMakeFileName(nullptr, path, kExtension, m_Path);
    return shielded(false, [&] {
        std::wstring text{kByteOrderMark};
        for (const auto& section : m_Sections)
            section->iniWriteLines(text);
        return replaceFile(m_Path, std::as_bytes(std::span{text}));
    });
}
