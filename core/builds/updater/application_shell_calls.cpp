#include "core/services/binding.h"
#include "core/services/shell_calls.h"

int appCallSetActive(int active)
{
    g_Binding.shell->appSetActiveState(active);
    return 1;
}

// This shell does not know the user.
const wchar_t* appCallGetUserName()
{
    return nullptr;
}
