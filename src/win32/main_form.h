#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win32/file_dialog.h"
#include "win32/window_services.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

class PreviewDialog;
class ProgressDialog;

// The program's one window, a view over WindowLogic, made of the system's
// own controls: the log pane, the choice of mode, one group box of settings
// per mode with its start button, and the two file dialogs; above them a
// menu bar with the options, and the preview of each run. Its handlers
// hand each event to the logic, and it shows what the logic asks it to
// show. Files dropped onto it go to the logic as they are.
//
// Its code lies in a file per concern: the view's answers to the logic
// (main_form.cpp), the frame, its place, size and density
// (form_frame.cpp), the controls made from the layout and placed
// (form_controls.cpp), the menus, their commands and keys (form_menus.cpp),
// and the routing of messages (form_messages.cpp).
class TForm1 : private WindowView {
public:
    // The services must outlive the window. The window is made hidden.
    explicit TForm1(WindowServices& services);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }

    HWND Memo1;
    HWND btnnorm;
    HWND txtnewpre;
    HWND txtnullen;
    HWND Label2;
    HWND Label3;
    HWND Label1;
    HWND grpnorm;
    HWND RadioGroup1;
    HWND grput;
    HWND btnutchache;
    OpenFileDialog odut;
    OpenFileDialog odnorm;
    HWND grpnewnumber;
    HWND btnnummerize;
    HWND Label5;
    HWND txtnullen2;
    HWND txtnewpre2;
    HWND Label4;
    HWND Label6;
    HWND cblast;
    HWND cblast2;

    void btnnormClick(HWND Sender);
    void RadioGroup1Click(HWND Sender);
    void FormCreate(HWND Sender);
    void btnutchacheClick(HWND Sender);
    void btnnummerizeClick(HWND Sender);

    // The progress dialog, once a long run has made it; null before.
    ProgressDialog* Progress() const { return progress_.get(); }
    // The preview, once a choice has made it; null before.
    PreviewDialog* Preview() const { return preview_.get(); }

    // For the message loop: takes the message when it is input to the
    // window while it is busy (dropped), a key of the menus (Ctrl+Z,
    // Ctrl+S), or a key of the dialog keys (Tab, arrows, Escape in the
    // progress dialog). True when it was taken.
    bool PreTranslate(MSG& message);

    // Called once the window is gone (the program ends its message loop),
    // and after each run, once its last lines and any error box are through.
    void OnDestroyed(std::function<void()> callback) { destroyed_ = std::move(callback); }
    void OnRunFinished(std::function<void()> callback) { runFinished_ = std::move(callback); }

    // What the window decides, for tests. Its radio items (the radio group's
    // children, in their order), its menu bar and the dialogs' controls are
    // the system's windows and menus, found from outside as any others.
    WindowLogic& Logic() { return logic_; }

private:
    // WindowView (main_form.cpp).
    void ShowControl(std::string_view name, bool shown) override;
    void CheckModeItem(int item) override;
    std::string ControlText(std::string_view name) override;
    bool ControlChecked(std::string_view name) override;
    std::optional<std::vector<std::string>> ChooseFiles(const std::string& preset) override;
    std::optional<std::string> ChooseIndex(const std::string& preset) override;
    std::optional<std::string> ChooseLogFile(const std::string& preset) override;
    SavedLog SaveLog(const std::string& path, bool replace) override;
    void ShowError(const std::string& text) override;
    void RunStarted() override;
    void AddLogLines(const std::string& lines) override;
    void ShowProgress(const ProgressShown& progress) override;
    void HideProgress() override;
    void RunEnded() override;
    void WakeFromAnyThread() override;
    void ShowPreview(const PlanPreview& preview) override;
    void HidePreview() override;
    void ShowOptions(const WindowOptions& options) override;
    std::optional<std::string> StoredSetting(const std::string& name) override;
    void StoreSetting(const std::string& name, const std::string& value) override;
    std::optional<std::size_t> ChooseRunToUndo(const HistoryTable& history) override;
    bool Ask(const Question& question) override;

    // The frame (form_frame.cpp).
    void MakeFrame();
    void PlaceOnItsScreen();
    ScreenRect LayoutPlace() const;
    void KeepPlace();
    void SmallestSize(MINMAXINFO& limits) const;
    void DpiChanged(UINT dpi, const RECT& suggested);
    void UpdateScrollBars();
    void Scroll(int bar, WORD request);

    // The controls (form_controls.cpp).
    void MakeControls();
    HWND MakeLaidOut(HWND parent, const ControlLayout& control, int id);
    HWND Made(std::string_view name) const;
    void MakeRadioItems();
    void Layout();
    void Grow();
    void ArrangeRadioItems();
    // The index of the chosen radio item, kNoItem when none is.
    int ItemIndex() const;

    // The menus (form_menus.cpp).
    void MakeMenuBar();
    bool MenuCommand(int id);
    bool MenuKey(const MSG& message);
    bool OptionChecked(int id) const;
    void OptionToggled(int id);
    void ShowBusy();

    // The messages (form_messages.cpp).
    static LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ContentProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(HWND control, WORD code);
    bool DialogKey(HWND dialog, MSG& message);

    // Messages the window posts itself, its timer and its controls' ids
    // (above IDOK and IDCANCEL, which the dialog keys send).
    static constexpr UINT kWakeMessage = WM_APP + 1;
    static constexpr UINT kShownMessage = WM_APP + 3;
    static constexpr UINT_PTR kTickTimer = 1;
    static constexpr int kFirstControlId = 100;
    static constexpr int kFirstRadioId = 200;
    // The menus' entries.
    static constexpr int kPreviewOptionId = 400;
    static constexpr int kAllOrNothingOptionId = 401;
    static constexpr int kGameFoldersOptionId = 402;
    static constexpr int kUndoLastId = 410;
    static constexpr int kHistoryId = 411;
    static constexpr int kSaveLogId = 412;

    WindowServices& services_;
    HWND window_ = nullptr;
    HWND content_ = nullptr;  // the controls, scrolled where the window is smaller
    std::map<std::string_view, HWND> controls_;          // every control of the layout, by name
    std::vector<std::pair<HWND, ScreenRect>> places_;  // every control's layout place
    HWND radioItems_[3] = {};
    HFONT font_ = nullptr;
    UINT dpi_ = 96;
    HMENU menuBar_ = nullptr;
    bool shown_ = false;
    std::unique_ptr<ProgressDialog> progress_;  // made on the first long run
    std::unique_ptr<PreviewDialog> preview_;    // made on the first preview
    std::function<void()> destroyed_;
    std::function<void()> runFinished_;
    // Last: the run, which asks the view, ends before any control goes.
    WindowLogic logic_;
};

}  // namespace velloran
