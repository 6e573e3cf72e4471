// Starts a download on the updater's build of the core, and quits as soon as its first bytes have arrived.

#include "core/services/core_services.h"
#include "core/web/update_server.h"
#include "core/web/web_client.h"
#include "tests/support/eventually.h"

int main()
{
    const ScopedCoreServices services;
    webHttpClass web;
    if (!web.webInit(L"") || !eventually([&] { return web.webIsOnline(); }))
        return 1;
    const int request = web.webGetToFile(web.webConnect(webGetUpdateServer().host, false), L"a", L"a.bin");
    return eventually([&] { return web.webGetBytesReceived(request) > 0; }) ? 0 : 2;
}
