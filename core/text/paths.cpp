/*
 * Takes paths apart and builds them as plain text. Two finders, for the last backslash and for the
 * extension's dot, return pointers into the given path, and other functions copy the part before
 * or after that pointer. Combining folds leading dot components into the folder and then appends
 * what is left of the name. The output may share a buffer with an input, so the order of reading
 * and writing matters throughout.
 */
#include "core/text/paths.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include <windows.h>

#include <direct.h>

namespace {

constexpr wchar_t kSeparator = L'\\';
constexpr size_t kLongestExtension = 4;
constexpr size_t kNotFound = std::wstring_view::npos;

bool needsSeparator(std::wstring_view folder)
{
    // An empty folder gets none, since a leading backslash would turn a relative name into a
    // rooted one.
    return !folder.empty() && folder.back() != kSeparator;
}

std::wstring_view parentOf(std::wstring_view folder)
{
    if (folder.ends_with(kSeparator))
        folder.remove_suffix(1);
    const size_t separator = folder.rfind(kSeparator);
    return folder.substr(0, separator == kNotFound ? 0 : separator);
}

// Moves `folder` as the leading components of `name` say, and returns the rest of the name.
const wchar_t* foldLeadingComponents(std::wstring_view& folder, const wchar_t* name)
{
    while (const wchar_t* separator = std::wcschr(name, kSeparator)) {
        const std::wstring_view component{name, separator};
        // An empty component means that the name starts at a root, so the folder is dropped; the
        // loop then ends with the backslash still in the name.
        if (component.empty())
            folder = {};
        if (component == L"..")
            folder = parentOf(folder);
        else if (component != L".")
            break;
        name = separator + 1;
    }
    return name;
}

bool beginsWithDrive(const wchar_t* text)
{
    return ((text[0] >= L'A' && text[0] <= L'Z') || (text[0] >= L'a' && text[0] <= L'z')) && text[1] == L':';
}

} // namespace

const wchar_t* pathFindLastSeparator(const wchar_t* path)
{
    return path ? std::wcsrchr(path, kSeparator) : nullptr;
}

const wchar_t* pathFindFileName(const wchar_t* path)
{
    const wchar_t* separator = pathFindLastSeparator(path);
    return separator ? separator + 1 : path;
}

const wchar_t* pathFindExtension(const wchar_t* path)
{
    const std::wstring_view name = strView(pathFindFileName(path));
    const size_t dot = name.rfind(L'.');
    // At most four characters may follow the dot: a.jpeg has an extension, v1.backup has none.
    // Searching the file name alone keeps out dots in folders.
    return dot != kNotFound && name.size() - dot - 1 <= kLongestExtension ? name.data() + dot : nullptr;
}

bool pathHasDirectory(const wchar_t* path)
{
    return pathFindLastSeparator(path) != nullptr;
}

bool pathHasExtension(const wchar_t* path, const wchar_t* extension)
{
    const wchar_t* dot = pathFindExtension(path);
    return dot && strCompare(dot + 1, extension, Case::Ignore);
}

bool pathHasExtensionIn(const wchar_t* path, std::initializer_list<const wchar_t*> extensions)
{
    return std::ranges::any_of(extensions, [&](const wchar_t* each) { return pathHasExtension(path, each); });
}

void pathGetFileName(const wchar_t* path, TextBuffer out)
{
    strCopy(out, pathFindFileName(path));
}

void pathGetBaseName(const wchar_t* path, TextBuffer out)
{
    pathRemoveExtension(pathFindFileName(path), out);
}

bool pathGetDirectory(const wchar_t* path, TextBuffer out)
{
    const wchar_t* separator = pathFindLastSeparator(path);
    if (separator)
        strCopy(out, std::wstring_view{path, separator});
    else
        strCopy(out, strIsEmpty(path) ? L"" : kCurrentFolder);
    return separator != nullptr;
}

bool pathGetExtension(const wchar_t* path, TextBuffer out)
{
    const wchar_t* dot = pathFindExtension(path);
    strCopy(out, dot ? dot + 1 : L"");
    return dot != nullptr;
}

void pathGetNameWithParents(const wchar_t* path, TextBuffer out, int parents)
{
    const std::wstring_view text = strView(path);
    size_t separator = text.rfind(kSeparator);
    // Each step takes in one more folder: one parent turns a\b\c.txt into b\c.txt. A path with
    // fewer folders is copied whole.
    for (; parents > 0 && separator != kNotFound; --parents)
        separator = text.substr(0, separator).rfind(kSeparator);
    strCopy(out, separator == kNotFound ? text : text.substr(separator + 1));
}

void pathGetCurrentDirectory(TextBuffer out)
{
    PathBuffer directory;
    strCopy(out, _wgetcwd(directory.data(), directory.capacity()));
}

void pathRemoveExtension(const wchar_t* path, TextBuffer out)
{
    const wchar_t* dot = pathFindExtension(path);
    strCopy(out, dot ? std::wstring_view{path, dot} : strView(path));
}

void pathRemovePrefix(const wchar_t* path, const wchar_t* prefix, TextBuffer out)
{
    const std::wstring_view text = strView(path);
    strCopy(out, text.starts_with(strView(prefix)) ? text.substr(strView(prefix).size()) : text);
}

void pathReplaceExtension(const wchar_t* path, const wchar_t* extension, TextBuffer out)
{
    pathRemoveExtension(path, out);
    pathAppendDefaultExtension(out, extension);
}

void pathAppendExtension(const wchar_t* name, const wchar_t* extension, TextBuffer out)
{
    strCopy(out, name);
    strAppend(out, L".");
    strAppend(out, extension);
}

void pathAppendDefaultExtension(TextBuffer buffer, const wchar_t* extension)
{
    if (strIsEmpty(extension))
        return;
    // The extension may come as txt or .txt; both give one dot.
    if (!pathFindExtension(extension))
        strAppend(buffer, L".");
    strAppend(buffer, extension);
}

void pathAddDefaultExtension(const wchar_t* name, const wchar_t* extension, TextBuffer out)
{
    // Asked before the copy, because name may point into out, where the copy can change the text
    // under it.
    const bool hasExtension = pathFindExtension(name) != nullptr;
    strCopy(out, name);
    if (!hasExtension)
        pathAppendDefaultExtension(out, extension);
}

void pathAppendName(TextBuffer buffer, const wchar_t* name)
{
    if (needsSeparator(strView(strTerminate(buffer))))
        strAppend(buffer, L"\\");
    strAppend(buffer, name);
}

void pathJoin(const wchar_t* name, const wchar_t* folder, TextBuffer out)
{
    // Copied aside because out may hold the name, which the folder would overwrite.
    const PathBuffer tail{name};
    strCopy(out, folder);
    if (tail.empty() || tail.view().starts_with(kSeparator))
        strAppend(out, tail);
    else
        pathAppendName(out, tail);
}

void pathCombine(const wchar_t* folder, const wchar_t* name, TextBuffer out)
{
    std::wstring_view base = strIsEmpty(folder) ? kCurrentFolder : folder;
    // A name with folders stays as it is against the current folder, so a\b.txt does not become
    // .\a\b.txt.
    const bool standsAlone = pathHasDirectory(name) && (base == kCurrentFolder || std::wcschr(name, L':'));
    if (strIsEmpty(name) || standsAlone) {
        strCopy(out, name);
        return;
    }
    // For C:\data\maps and ..\art\x.bmp the base shrinks to C:\data and the tail is art\x.bmp. The
    // tail is copied before the base is written, since out may hold the name.
    const PathBuffer tail{foldLeadingComponents(base, name)};
    strCopy(out, base);
    pathAppendName(out, tail);
}

PathBuffer pathCombined(const wchar_t* folder, const wchar_t* name)
{
    PathBuffer path;
    pathCombine(folder, name, path);
    return path;
}

void pathMakeFileName(const wchar_t* folder, const wchar_t* name, const wchar_t* defaultExtension, TextBuffer out)
{
    // Noted first, since out may be the name's buffer. Without this test an empty name would come
    // out as a bare extension.
    const bool hasName = !strIsEmpty(name);
    pathCombine(folder, name, out);
    if (hasName)
        pathAddDefaultExtension(out.data(), defaultExtension, out);
}

void pathMakeFullPath(const wchar_t* name, TextBuffer out)
{
    PathBuffer directory;
    pathGetCurrentDirectory(directory);
    pathCombine(directory, name, out);
}

PathBuffer pathResolve(const wchar_t* path)
{
    if (strIsEmpty(path))
        return {};
    PathBuffer full;
    const DWORD length = GetFullPathNameW(path, full.capacity(), full.data(), nullptr);
    // For a buffer that is too small the call returns the size needed, which fails this test too.
    // The input's length counts as well, because a path that was cut may shrink when its dots are
    // folded and then look complete.
    return length > 0 && std::max<size_t>(length, std::wcslen(path)) < kPathLength - 1 ? full : PathBuffer{};
}

PathBuffer pathUpperCased(const wchar_t* path)
{
    PathBuffer upper{path};
    strToUpper(upper.data());
    return upper;
}

int pathRoomForNames(int count)
{
    // Clamped before multiplying, so the product cannot overflow: -1 gives 0 and 3 gives 780.
    return std::clamp(count, 0, INT_MAX / kPathLength) * kPathLength;
}

wchar_t* pathMakeValidFileName(wchar_t* text)
{
    if (strIsEmpty(strTrim(text)))
        return text;
    // The drive's colon is skipped, but a backslash after it is replaced: C:\a?b becomes C:_a_b.
    // Characters outside printable ASCII are replaced too.
    for (wchar_t* c = beginsWithDrive(text) ? text + 2 : text; *c; ++c) {
        if (*c < L' ' || *c > L'~' || std::wcschr(L"\\/:*?\"<>|", *c))
            *c = L'_';
    }
    return text;
}
