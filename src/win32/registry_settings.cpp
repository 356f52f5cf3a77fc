/*
 * Keeps named strings under one key of the current user's registry and converts between the
 * callers' byte strings and the wide ones that the registry calls take. Both methods convert first
 * and go to the registry only if that worked. Nothing is cached, so a read always asks the
 * registry.
 */
#include "win32/registry_settings.h"

#include <windows.h>

#include "core/os/windows/wide_text.h"

namespace velloran {

namespace {

constexpr wchar_t kKey[] = L"Software\\Velloran\\Velloran";

}  // namespace

std::optional<std::string> RegistrySettings::Value(const std::string& name) const {
    const std::optional<std::wstring> wideName = os::WideFromWtf8(name);
    if (!wideName) return std::nullopt;
    // A path kept there may be long: the size is asked first.
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, wideName->c_str(), RRF_RT_REG_SZ, nullptr, nullptr,
                     &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // One element more than the size reported, which counts the terminator: "ab" takes 6 bytes, so
    // the buffer gets 4 elements and the second call is offered 8 bytes.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, wideName->c_str(), RRF_RT_REG_SZ, nullptr,
                     value.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The terminator and the spare element would otherwise stay part of the result.
    value.resize(wcsnlen(value.c_str(), value.size()));
    return os::Wtf8FromWide(value);
}

void RegistrySettings::SetValue(const std::string& name, const std::string& value) {
    const std::optional<std::wstring> wideName = os::WideFromWtf8(name);
    const std::optional<std::wstring> wideValue = os::WideFromWtf8(value);
    if (!wideName || !wideValue) return;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return;
    }
    // For REG_SZ the byte count includes the terminator: "ab" is written as 6 bytes.
    RegSetValueExW(key, wideName->c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(wideValue->c_str()),
                   static_cast<DWORD>((wideValue->size() + 1) * sizeof(wchar_t)));
    RegFlushKey(key);
    RegCloseKey(key);
}

}  // namespace velloran
