#include "plugins/avionics/build.h"

const avnBuild kAvionicsBuild{
    .startMessage = L"Tressaly DLL Initialized...",
    .stopMessage = L"Tressaly DLL Deinitialized...",
    .hasDataLink = true,
};
