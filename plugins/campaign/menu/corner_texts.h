#pragma once

#include "core/services/interface_ref.h"
#include "core/services/module_memory.h"
#include "core/services/version_interface.h"
#include "engine/display_manager.h"

/// The notice in the bottom-left corner of a menu screen and the build stamp in the bottom-right. Every operation skips
/// a text that the display manager did not create.
class mnuCornerTextsClass : public memObject
{
public:
    /// Both texts start hidden.
    mnuCornerTextsClass() { mnuCreateTexts(); }
    ~mnuCornerTextsClass() { mnuDestroyTexts(); }
    mnuCornerTextsClass(const mnuCornerTextsClass&) = delete;
    mnuCornerTextsClass& operator=(const mnuCornerTextsClass&) = delete;

    void mnuShowNotice(bool visible);
    void mnuShowBuildStamp(bool visible);

    /// For every frame. Once the online check has answered, the build stamp is green when this is the published build
    /// and red when it is not.
    void mnuPollVersionStatus();

private:
    void mnuCreateTexts();
    void mnuDestroyTexts();

    dspITextClass* m_BuildStamp = nullptr;
    dspITextClass* m_Notice = nullptr;
    InterfaceRef<verIVersionClass> m_Version;
    OnlineCheck m_Status = OnlineCheck::NoAnswer;
};
