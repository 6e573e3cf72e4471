#pragma once

/// All that tells the two avionics plug-ins apart.
struct avnBuild
{
    const wchar_t* startMessage;
    const wchar_t* stopMessage;
    bool hasDataLink;
};

/// Each plug-in defines it in its file under builds/.
extern const avnBuild kAvionicsBuild;
