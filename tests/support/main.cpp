#include <gmock/gmock.h>

#include <cstdlib>

#include <windows.h>

int main(int count, char** arguments)
{
    // A crash or a failed assertion must end the test, not wait in a dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    _set_error_mode(_OUT_TO_STDERR);

    testing::InitGoogleMock(&count, arguments);
    return RUN_ALL_TESTS();
}
