#pragma once

#include "engine/message_system.h"

#include <string>
#include <vector>

namespace standin {

struct MessageSystem : msgIMessageSystemClass
{
    using Interface = msgIMessageSystemClass;

    /// As the player would read them, oldest first.
    std::vector<std::wstring> shown;

    void msgShowMessage(const wchar_t* format, ...) override;
};

} // namespace standin
