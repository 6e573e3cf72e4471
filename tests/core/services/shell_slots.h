#pragma once

#include "core_build.h"
#include "tests/support/slots.h"

/// The slots of the shell of 36 operations, which the game and the catalog tools have.
inline void expectFullShellSlots()
{
    EXPECT_SLOTS(appIApplicationShellClass, {
                                                SLOT_ROW(appIApplicationShellClass::appPumpMessages),
                                                SLOT_ROW(appIApplicationShellClass::appRequestQuit),
                                                SLOT_ROW(appIApplicationShellClass::appIsActive),
                                                SLOT_ROW(appIApplicationShellClass::appSetActiveState),
                                                SLOT_ROW(appIApplicationShellClass::appIsChangingState),
                                                SLOT_ROW(appIApplicationShellClass::appGetProgramName),
                                                SLOT_ROW(appIApplicationShellClass::appGetProgramDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appGetUserDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appGetSavedGameDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appGetCommonDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appSetUserDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appSetSavedGameDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appSetCommonDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appSetWindowed),
                                                SLOT_ROW(appIApplicationShellClass::appIsWindowed),
                                                SLOT_ROW(appIApplicationShellClass::appSetForeground),
                                                SLOT_ROW(appIApplicationShellClass::appSetWindowRect),
                                                SLOT_ROW(appIApplicationShellClass::appGetWindowRect),
                                                SLOT_ROW(appIApplicationShellClass::appGetSavedWindowRect),
                                                SLOT_ROW(appIApplicationShellClass::appMinimize),
                                                SLOT_ROW(appIApplicationShellClass::appRestoreWindow),
                                                SLOT_ROW(appIApplicationShellClass::appGetScreenSize),
                                                SLOT_ROW(appIApplicationShellClass::appShowCursor),
                                                SLOT_ROW(appIApplicationShellClass::appGetProcessorCount),
                                                SLOT_ROW(appIApplicationShellClass::appGetUserName),
                                                SLOT_ROW(appIApplicationShellClass::appGetOSVersion),
                                                SLOT_ROW(appIApplicationShellClass::appSetMessageText),
                                                SLOT_ROW(appIApplicationShellClass::appHasMessageText),
                                                SLOT_ROW(appIApplicationShellClass::appGetWindowHandle),
                                                SLOT_ROW(appIApplicationShellClass::appGetInstanceHandle),
                                                SLOT_ROW(appIApplicationShellClass::appGetSharedValue),
                                                SLOT_ROW(appIApplicationShellClass::appReserved31),
                                                SLOT_ROW(appIApplicationShellClass::appReserved32),
                                                SLOT_ROW(appIApplicationShellClass::appAddMessageCallback),
                                                SLOT_ROW(appIApplicationShellClass::appRemoveMessageCallback),
                                                SLOT_ROW(appIApplicationShellClass::appReserved35),
                                            });
}
