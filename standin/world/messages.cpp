/*
 * Turns each message into the text that the player would read and appends it to `shown`. The
 * format is scanned first, so that every argument is taken from the list with the type its letter
 * names.
 */
#include "standin/world/messages.h"

#include "core/platform/shielded.h"
#include "core/text/format.h"

#include <cstdarg>
#include <cwchar>

namespace standin {

namespace {

// A variable argument list has no types but those that the format claims.
std::vector<FormatArgument> takeArguments(const wchar_t* format, va_list& list)
{
    std::vector<FormatArgument> arguments;
    for (const wchar_t* at = format; (at = std::wcschr(at, L'%')); ++at) {
        // Skips flags, width, precision and length, so that `%5.1f` arrives at its `f`. A lone `%`
        // at the end takes no argument.
        at += 1 + std::wcsspn(at + 1, L"-+ #.0123456789hl");
        if (!*at)
            break;
        if (*at == L's')
            arguments.emplace_back(va_arg(list, const wchar_t*));
        else if (std::wcschr(L"feEgGa", *at))
            arguments.emplace_back(va_arg(list, double));
        else if (*at != L'%')
            arguments.emplace_back(va_arg(list, int));
    }
    return arguments;
}

} // namespace

void MessageSystem::msgShowMessage(const wchar_t* format, ...)
{
    va_list list;
    va_start(list, format);
    shielded([&] { shown.push_back(strFormatArguments(format, takeArguments(format, list))); });
    va_end(list);
}

} // namespace standin
