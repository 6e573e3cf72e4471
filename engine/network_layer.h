#pragma once

/// Loaded by the mission manager, and only when a library is configured for it.
class netINetworkLayerClass
{
public:
    static constexpr const wchar_t* kCode = L"NET";

    /// Called on the main thread whenever the game window loses activation.
    virtual void netDeactivate() = 0;

protected:
    ~netINetworkLayerClass() = default;
};
