#include "tools/dialog/application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, wchar_t* commandLine, int)
{
    return CWinApp::Current()->Main(instance, commandLine);
}
