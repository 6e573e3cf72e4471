#pragma once

#include <windows.h>

// What the three kinds of plug-in export, `extern "C"` and undecorated. Each exit function undoes its init function
// and answers the result of unbinding the core services.

class intIInterfaceManagerClass;
class mnuIMenuCodeClass;
class objIObjectDLLClass;

/// What the init functions of the avionics and of an object library answer.
inline constexpr int kPluginInitResult = 3;

/// Called by the library manager, as for any module; registers the `fltIAvionicsClass`.
using AvionicsInitExport = int (*)(HINSTANCE module, intIInterfaceManagerClass* interfaces);
using AvionicsExitExport = int (*)();
inline constexpr const char* kAvionicsInitExport = "InitDLL";
inline constexpr const char* kAvionicsExitExport = "ExitDLL";

/// Called by the object manager. The library object stays the plug-in's and lasts until the exit function.
using ObjectLibraryInitExport = int (*)(intIInterfaceManagerClass* interfaces, objIObjectDLLClass** library);
using ObjectLibraryExitExport = int (*)();
inline constexpr const char* kObjectLibraryInitExport = "InitObjectDLL";
inline constexpr const char* kObjectLibraryExitExport = "ExitObjectDLL";

/// Called by the menu system each time the screen opens and closes. The screen object stays the plug-in's; it is null
/// when the screen cannot be opened, and the exit function may be called all the same.
using MenuCodeInitExport = void (*)(intIInterfaceManagerClass* interfaces, mnuIMenuCodeClass** screen);
using MenuCodeExitExport = int (*)();
inline constexpr const char* kMenuCodeInitExport = "InitMenuCode";
inline constexpr const char* kMenuCodeExitExport = "ExitMenuCode";
