// A library that registers nothing. Under a module's file name it shows when that module is loaded and freed, and
// which catalogs are open then.

#include "core/files/file_manager_interface.h"
#include "standin/run/library.h"

namespace {

void journalOpenCatalogs()
{
    std::wstring names;
    for (const std::wstring name : {L"Startup", L"Module", L"MenuData", L"MenuText", L"FlightData", L"FlightText"}) {
        if (g_Binding.files->fmgGetCatalogStamp((name + L".cat").c_str()) != kNoStamp)
            names += L' ' + name;
    }
    standin::journal(L"catalogs:%s", names.c_str());
}

struct Marker
{
    explicit Marker(HMODULE) { journalOpenCatalogs(); }
    ~Marker() { journalOpenCatalogs(); }
};

} // namespace

STANDIN_LIBRARY(Marker)
