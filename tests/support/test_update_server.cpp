#include "core/web/update_server.h"
#include "tests/support/http_server.h"

#include <cwchar>

#include <windows.h>

// Always loopback, so that no test reaches a real server whatever the build settings say.
webServerAddress webGetUpdateServer()
{
    wchar_t port[8]{};
    GetEnvironmentVariableW(kTestServerPortVariable, port, std::size(port));
    return {L"127.0.0.1", static_cast<uint16_t>(std::wcstoul(port, nullptr, 10))};
}
