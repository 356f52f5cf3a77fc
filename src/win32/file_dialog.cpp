#include "win32/file_dialog.h"

#include <shobjidl.h>

#include <utility>

#include "core/os/windows/wide_text.h"
#include "core/velloran_core.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// Releases a COM object when it goes.
template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() {
        if (object_ != nullptr) object_->Release();
    }
    // A copy would release the same reference a second time.
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* operator->() const { return object_; }
    Interface* Get() const { return object_; }
    // Out and OutVoid let a call overwrite the pointer without releasing the old one, so they are
    // for a ComRef that is still empty.
    Interface** Out() { return &object_; }
    void** OutVoid() { return reinterpret_cast<void**>(&object_); }

private:
    Interface* object_ = nullptr;
};

std::wstring WideOf(const std::string& text) {
    return os::WideForDisplay(text);
}

// The preset's folder opens the dialog where the last choice was; its name
// stands in the name box.
void Propose(IFileDialog& dialog, const std::string& preset) {
    if (preset.empty()) return;
    const std::size_t nameStart = NameStart(preset);
    if (nameStart > 0) {
        ComRef<IShellItem> folder;
        if (SUCCEEDED(SHCreateItemFromParsingName(WideOf(preset.substr(0, nameStart)).c_str(),
                                                  nullptr, IID_IShellItem, folder.OutVoid()))) {
            dialog.SetFolder(folder.Get());
        }
    }
    dialog.SetFileName(WideOf(preset.substr(nameStart)).c_str());
}

std::optional<std::string> PathOf(IShellItem& item) {
    wchar_t* path = nullptr;
    // Fails for shell items that have no path in the file system.
    if (FAILED(item.GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
    std::string bytes = os::Wtf8FromWide(path);
    // The shell allocated the string and leaves it to the caller to free.
    CoTaskMemFree(path);
    return bytes;
}

}  // namespace

std::optional<std::vector<std::string>> OpenFileDialog::Ask(HWND owner,
                                                            const std::string& preset) const {
    ComRef<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IFileOpenDialog, dialog.OutVoid()))) {
        return std::nullopt;
    }
    FILEOPENDIALOGOPTIONS options = 0;
    // The dialog's default options are read first, so that the changes below add to them;
    // FOS_FILEMUSTEXIST is among those defaults and has to be cleared explicitly.
    dialog->GetOptions(&options);
    options |= FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR;
    if (severalFiles) options |= FOS_ALLOWMULTISELECT;
    if (!fileMustExist) options &= ~FOS_FILEMUSTEXIST;
    dialog->SetOptions(options);
    if (!title.empty()) dialog->SetTitle(WideOf(title).c_str());
    // Named variables, because the filter keeps only pointers to their text.
    const std::wstring name = WideOf(filterName);
    const std::wstring pattern = WideOf(filterPattern);
    if (!filterPattern.empty()) {
        const COMDLG_FILTERSPEC filter{name.c_str(), pattern.c_str()};
        dialog->SetFileTypes(1, &filter);
    }
    Propose(*dialog.Get(), preset);

    if (FAILED(dialog->Show(owner))) return std::nullopt;  // cancelled, or it failed
    ComRef<IShellItemArray> items;
    if (FAILED(dialog->GetResults(items.Out()))) return std::nullopt;
    DWORD count = 0;
    items->GetCount(&count);
    std::vector<std::string> paths;
    paths.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        ComRef<IShellItem> item;
        if (FAILED(items->GetItemAt(i, item.Out()))) return std::nullopt;
        std::optional<std::string> path = PathOf(*item.Get());
        // One item without a path discards the whole choice, so the caller never gets part of it.
        if (!path) return std::nullopt;
        paths.push_back(std::move(*path));
    }
    return paths;
}

std::optional<std::string> AskLogFile(HWND owner, const std::string& preset) {
    ComRef<IFileSaveDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IFileSaveDialog, dialog.OutVoid()))) {
        return std::nullopt;
    }
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    options |= FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR;
    options &= ~FOS_OVERWRITEPROMPT;
    dialog->SetOptions(options);
    const std::wstring title = WideOf(TextOf(UiText::SaveLogTitle));
    dialog->SetTitle(title.c_str());
    const std::wstring textFiles = WideOf(TextOf(UiText::LogFileType));
    const std::wstring allFiles = WideOf(TextOf(UiText::AllFiles));
    const COMDLG_FILTERSPEC filters[] = {{textFiles.c_str(), L"*.txt"}, {allFiles.c_str(), L"*"}};
    dialog->SetFileTypes(2, filters);
    dialog->SetDefaultExtension(L"txt");
    Propose(*dialog.Get(), preset);
    if (FAILED(dialog->Show(owner))) return std::nullopt;
    ComRef<IShellItem> item;
    if (FAILED(dialog->GetResult(item.Out()))) return std::nullopt;
    return PathOf(*item.Get());
}

}  // namespace velloran
