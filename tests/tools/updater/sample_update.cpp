// Stands in for an update program: writes its parameters to Started.txt in its current folder, as UTF-16.

#include <cstdio>
#include <cwchar>

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* parameters, int)
{
    FILE* file = _wfopen(L"Started.txt", L"w, ccs=UTF-16LE");
    return !file || std::fputws(parameters, file) < 0 || std::fclose(file) != 0;
}
