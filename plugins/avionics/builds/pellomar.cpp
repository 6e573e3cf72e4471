#include "plugins/avionics/build.h"

const avnBuild kAvionicsBuild{
    .startMessage = L"Pellomar DLL Initialized...",
    .stopMessage = L"Pellomar DLL Deinitialized...",
    .hasDataLink = false,
};
