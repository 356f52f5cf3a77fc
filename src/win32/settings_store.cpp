/*
 * Keeps named text settings either in a map in memory or as string values under one registry key
 * of the current user. Both methods look at registry_ first, and nothing is copied between the two
 * places, so a value set before UseRegistry() is not found after it.
 */
#include "win32/settings_store.h"

#include <windows.h>

#include "core/os/windows/wide_text.h"

namespace velloran {

namespace {

constexpr wchar_t kKey[] = L"Software\\Velloran\\Velloran";

}  // namespace

std::optional<std::string> SettingsStore::Value(const std::string& name) const {
    if (!registry_) {
        const auto kept = memory_.find(name);
        if (kept == memory_.end()) return std::nullopt;
        return kept->second;
    }
    const std::optional<std::wstring> wideName = os::WideFromWtf8(name);
    if (!wideName) return std::nullopt;
    wchar_t value[256] = {};
    // The size is in bytes; a value that needs more makes the call fail and reads as not set, as
    // does one of another type than REG_SZ.
    DWORD size = sizeof value - sizeof(wchar_t);  // room for the end left
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, wideName->c_str(), RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return os::Wtf8FromWide(value);
}

void SettingsStore::SetValue(const std::string& name, const std::string& value) {
    if (!registry_) {
        memory_[name] = value;
        return;
    }
    const std::optional<std::wstring> wideName = os::WideFromWtf8(name);
    const std::optional<std::wstring> wideValue = os::WideFromWtf8(value);
    // A setting that cannot be converted or written is dropped silently; the caller gets no result
    // to check.
    if (!wideName || !wideValue) return;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return;
    }
    // REG_SZ data includes its terminating null, hence the + 1: "ab" is stored as 6 bytes.
    RegSetValueExW(key, wideName->c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(wideValue->c_str()),
                   static_cast<DWORD>((wideValue->size() + 1) * sizeof(wchar_t)));
    RegFlushKey(key);
    RegCloseKey(key);
}

}  // namespace velloran
