#pragma once

#include "core/text/strings.h"

#include <initializer_list>

// Paths as text; nothing here touches the disk or allocates. The backslash is the only separator. An extension is what
// follows a dot among the last five characters of the file name, and is given without that dot. `out` may be the
// buffer that holds the path, folder or name that is given.

inline constexpr int kPathLength = 260;
using PathBuffer = FixedText<kPathLength>;

inline constexpr wchar_t kCurrentFolder[] = L".\\";

// Pointers into the path. The separator and the extension's dot are null when there is none.
const wchar_t* pathFindLastSeparator(const wchar_t* path);
const wchar_t* pathFindFileName(const wchar_t* path);
const wchar_t* pathFindExtension(const wchar_t* path);

bool pathHasDirectory(const wchar_t* path);
bool pathHasExtension(const wchar_t* path, const wchar_t* extension);
bool pathHasExtensionIn(const wchar_t* path, std::initializer_list<const wchar_t*> extensions);

void pathGetFileName(const wchar_t* path, TextBuffer out);
/// The file name without its extension.
void pathGetBaseName(const wchar_t* path, TextBuffer out);
/// False for a path without a folder, which gives ".\", and for an empty one, which gives nothing.
bool pathGetDirectory(const wchar_t* path, TextBuffer out);
bool pathGetExtension(const wchar_t* path, TextBuffer out);
/// The file name with the `parents` nearest folders before it.
void pathGetNameWithParents(const wchar_t* path, TextBuffer out, int parents);
void pathGetCurrentDirectory(TextBuffer out);

void pathRemoveExtension(const wchar_t* path, TextBuffer out);
/// The rest of a path that begins with exactly `prefix`; else the whole path.
void pathRemovePrefix(const wchar_t* path, const wchar_t* prefix, TextBuffer out);
void pathReplaceExtension(const wchar_t* path, const wchar_t* extension, TextBuffer out);
/// Name, dot and extension, whatever the name ends in.
void pathAppendExtension(const wchar_t* name, const wchar_t* extension, TextBuffer out);
/// Appends the extension, after a dot unless it brings its own.
void pathAppendDefaultExtension(TextBuffer buffer, const wchar_t* extension);
/// The name, with the extension only when it has none.
void pathAddDefaultExtension(const wchar_t* name, const wchar_t* extension, TextBuffer out);

/// Appends the name, after a backslash when the buffer needs one.
void pathAppendName(TextBuffer buffer, const wchar_t* name);
/// Folder and name with one backslash between them; the name is not interpreted.
void pathJoin(const wchar_t* name, const wchar_t* folder, TextBuffer out);
/// Where `name` leads from `folder`: leading "." and ".." are folded in, and a name with a drive or root stands alone.
void pathCombine(const wchar_t* folder, const wchar_t* name, TextBuffer out);
/// `pathCombine` into a new buffer; empty for an empty name.
PathBuffer pathCombined(const wchar_t* folder, const wchar_t* name);
/// `pathCombine`, then the default extension when the result has none.
void pathMakeFileName(const wchar_t* folder, const wchar_t* name, const wchar_t* defaultExtension, TextBuffer out);
/// `pathCombine` from the current directory.
void pathMakeFullPath(const wchar_t* name, TextBuffer out);
/// The full path that Windows would open now, with every "." and ".." folded in. Empty for an empty path, and for one
/// that fills a `PathBuffer`: it may have been cut, and would then name some other file.
PathBuffer pathResolve(const wchar_t* path);

/// Catalogs store and look up their names in capitals, the Latin-1 letters included.
PathBuffer pathUpperCased(const wchar_t* path);

/// The characters to reserve in a `strListBuffer` that is to be filled with this many names or paths.
int pathRoomForNames(int count);

/// Trims the text and turns what a file name cannot hold into "_". A leading drive, such as "C:", is kept.
wchar_t* pathMakeValidFileName(wchar_t* text);
