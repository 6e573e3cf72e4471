/*
 * Keeps display texts as records without drawing them; showing, hiding and colouring a text
 * changes fields that can be read back.
 */
#pragma once

#include "engine/display_manager.h"

#include <list>
#include <string>

namespace standin {

struct DisplayText final : dspITextClass
{
    std::wstring text;
    dspTextDescriptor descriptor{}; ///< its `text` is null
    bool visible = true;

    void dspShow(int on) override { visible = on; }
    // Overwrites the colour the text was created with.
    void dspSetColor(uint32_t color) override { descriptor.color = color; }
};

struct DisplayManager : dspIDisplayManagerClass
{
    using Interface = dspIDisplayManagerClass;

    /// Those not deleted yet, oldest first.
    std::list<DisplayText> texts;
    // While true, `dspCreateText` answers null and `texts` stays as it is.
    bool refusesTexts = false;

    void dspSetActive(int active) override;
    dspITextClass* dspCreateText(const dspTextDescriptor& descriptor) override;
    void dspDeleteText(dspITextClass** text) override;
};

} // namespace standin
