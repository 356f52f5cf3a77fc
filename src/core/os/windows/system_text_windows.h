/*
 * Converts text between the ANSI code page and UTF-16, calling the system twice each way: first
 * without a buffer for the length, then to fill a string of that size.
 */
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Paths between the core's 8-bit strings (the system's code page) and the
// system's wide calls.
namespace velloran::os {

inline std::wstring WideText(std::string_view text) {
    // The system call fails for a size of 0, so empty text is answered here.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return wide;
}

// Characters the code page lacks become a similar or a default character, so a name may not
// survive the way there and back.
inline std::string NarrowText(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

}  // namespace velloran::os
