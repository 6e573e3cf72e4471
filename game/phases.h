#pragma once

#include "core/services/interface_ref.h"
#include "engine/flight_engine.h"
#include "engine/menu_system.h"

// A phase's begin opens its catalogs and loads its modules, and is false when one of those is missing. Its end is due
// either way. The engine stays empty when no module has registered it.

bool appBeginMenu(InterfaceRef<mnuIMenuSystemClass>& menu);
void appEndMenu(InterfaceRef<mnuIMenuSystemClass>& menu);
/// The whole phase. True when a flight follows.
bool appRunMenu();

bool appBeginFlight(InterfaceRef<fltIFlightEngineClass>& flight);
void appEndFlight(InterfaceRef<fltIFlightEngineClass>& flight);
/// The whole phase. True when the menu follows.
bool appRunFlight();

/// Unless they are open. The end of the menu phase closes them.
void appOpenMenuCatalogs();

// The screen that the next menu phase starts with: one by name, or the one that the mission asks for.
void appSetStartupScreen(const wchar_t* screen);
void appGetStartupScreen();
