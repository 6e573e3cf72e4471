#include "tests/tools/updater/test_settings.h"

#include "core/builds/legacy/legacy.h"
#include "tools/updater/signer.h"

namespace {

PathBuffer variable(const wchar_t* name)
{
    PathBuffer value;
    GetEnvironmentVariableW(name, value.data(), value.capacity());
    return value;
}

} // namespace

std::wstring updGetSignerFingerprint()
{
    return variable(kTestSignerVariable).c_str();
}

PathBuffer appFindSavedGamesFolderLegacy()
{
    return variable(kTestSavedGamesVariable);
}
