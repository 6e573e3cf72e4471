// The two shell calls whose operations the updater's shell has in another form.

#include "core/services/binding.h"
#include "core/services/shell_calls.h"

int appCallSetActive(int active)
{
    return g_Binding.shell->appSetActiveState(active);
}

const wchar_t* appCallGetUserName()
{
    return g_Binding.shell ? g_Binding.shell->appGetUserName() : nullptr;
}
