/*
 * Creates and deletes texts in a list that owns them, so a caller's pointer holds until its text
 * is deleted.
 */
#include "standin/menu/display_manager.h"

#include "standin/journal.h"

namespace standin {

void DisplayManager::dspSetActive(int active)
{
    journal(L"dspSetActive %d", active);
}

dspITextClass* DisplayManager::dspCreateText(const dspTextDescriptor& descriptor)
{
    if (refusesTexts)
        return nullptr;
    return shielded(nullptr, [&] {
        DisplayText& created = texts.emplace_back();
        created.text = strView(descriptor.text);
        created.descriptor = descriptor;
        // The caller's string need not outlive this call, so only the copy is kept.
        created.descriptor.text = nullptr;
        return &created;
    });
}

void DisplayManager::dspDeleteText(dspITextClass** text)
{
    // Matches by address, so null removes nothing.
    texts.remove_if([&](const DisplayText& held) { return &held == *text; });
    *text = nullptr;
}

} // namespace standin
