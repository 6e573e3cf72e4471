#pragma once

// The lowest icon is the one that the system shows for the program file.
#define IDI_PROGRAM 101
#define IDI_WINDOW 102
