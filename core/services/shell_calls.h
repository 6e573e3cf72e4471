#pragma once

// The application shell through this module's binding.

// These need the module to be bound.
int appCallPump();
int appCallSetActive(int active);
void appCallSetSavedGameDirectory(const wchar_t* folder);
int appCallIsWindowed();
void appCallSetWindowed(int windowed);

// These do nothing, or give null, while it is not.
void appCallGetScreenSize(int* width, int* height);
void appCallShowCursor(int show);
const wchar_t* appCallGetUserName();
