/*
 * Hands the system's entry point on to appWinMain and returns its exit code.
 */
#include "game/entry.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, wchar_t* commandLine, int showCommand)
{
    return appWinMain(instance, previous, commandLine, showCommand);
}
