#pragma once

#include "engine/deleting_destructor.h"
#include "engine/layout.h"

#include <cstddef>
#include <cstdint>

/// The menu system has further kinds.
enum class InputEventKind : int32_t
{
    Key = 1,
    PointerButton = 3
};

// Values of `mnuInputEvent::code`.
inline constexpr int32_t kEscapeKeyCode = 1;
inline constexpr int32_t kPrimaryButtonCode = 0;

/// One of these bits of `mnuInputEvent::flags` is set when the key or button went down, and none when it came up.
inline constexpr uint8_t kInputPressedMask = 0x0F;

struct mnuInputEvent
{
    InputEventKind kind;
    std::byte reserved4[4];
    int32_t code;
    uint8_t flags;
};
ENGINE_OFFSET(mnuInputEvent, code, 8);
ENGINE_OFFSET(mnuInputEvent, flags, 12);

/// The code behind one menu screen, owned by its plug-in. The menu system makes one call at a time, on its own thread.
class mnuIMenuCodeClass
{
public:
    /// Called once a frame, as is `mnuDraw`, whose argument is the menu system's own.
    virtual void mnuUpdate() = 0;
    virtual void mnuDraw(void* context) = 0;

    /// The player changed the value of that control.
    virtual void mnuOnControlChanged(int controlId) = 0;

    /// The result of `mnuRequestTransition` when the event led to one; else 0.
    virtual int mnuOnInput(const mnuInputEvent* event) = 0;

    /// The deleting destructor: with `kDeleteFreesObject` the screen is freed as well. A plug-in's screen stays the
    /// plug-in's until its exit function, so there it ends nothing and only answers the screen's address.
    virtual void* mnuDeleteThis(unsigned flags) = 0;

    /// Open and close the screen. The plug-in's exports call them, not the menu system.
    virtual void mnuInit() = 0;
    virtual void mnuExit() = 0;

protected:
    ~mnuIMenuCodeClass() = default;
};
