/*
 * Joins the main window to its logic: clicks go to logic_, which calls back through the form's
 * methods to show controls, open dialogs, ask questions and keep settings. The system's dialogs,
 * message boxes and settings are reached through services_, while the form makes the preview and
 * progress dialogs itself when first needed. A run is framed by RunStarted and RunEnded, which
 * start and stop the timer and refresh the busy state. WakeFromAnyThread is the way in for a
 * worker, since it only posts a message.
 */
#include "win32/main_form.h"

#include <commctrl.h>

#include "core/os/windows/wide_text.h"
#include "win32/controls.h"
#include "win32/log_pane.h"
#include "win32/preview_dialog.h"
#include "win32/progress_dialog.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

// logic_ receives the form before the body has made the window or its controls, so its constructor
// can't use them yet. FormCreate comes last for that reason: from there on the logic may call the
// view.
TForm1::TForm1(WindowServices& services)
    : odut(OpenFileDialog::OneFile(kIndexFileName)),
      odnorm(OpenFileDialog::SeveralFiles()),
      services_(services),
      logic_(*this, services.run) {
    MakeFrame();
    MakeMenuBar();
    MakeControls();
    PlaceOnItsScreen();
    Layout();
    FormCreate(window_);
}

// A run still going stops first: it writes to the pane and asks the view.
TForm1::~TForm1() {
    logic_.Closing();
    // The dialogs were given window_ and callbacks into logic_, so they go while both still exist.
    progress_.reset();
    preview_.reset();
    // The window may be gone already, for instance closed by the user, and its handle must not be
    // destroyed twice.
    if (IsWindow(window_)) {
        destroyed_ = nullptr;  // the owner goes; nobody waits for the end
        DestroyWindow(window_);
    }
    if (font_ != nullptr) DeleteObject(font_);
}

// Returns the first checked button, or kNoItem when none is; the loop relies on the items from
// kRenameItem to kCacheItem being consecutive.
int TForm1::ItemIndex() const {
    for (int item = kRenameItem; item <= kCacheItem; ++item) {
        if (SendMessageW(radioItems_[item], BM_GETCHECK, 0, 0) == BST_CHECKED) return item;
    }
    return kNoItem;
}

void TForm1::FormCreate(HWND /*Sender*/) {
    logic_.FormCreate();
}

void TForm1::RadioGroup1Click(HWND /*Sender*/) {
    logic_.ModeChosen(ItemIndex());
}

void TForm1::btnnormClick(HWND /*Sender*/) {
    logic_.StartClicked(kRenameItem);
}

void TForm1::btnnummerizeClick(HWND /*Sender*/) {
    logic_.StartClicked(kRenumberItem);
}

void TForm1::btnutchacheClick(HWND /*Sender*/) {
    logic_.StartClicked(kCacheItem);
}

// An unknown name makes at() throw instead of adding an empty handle to the map.
void TForm1::ShowControl(std::string_view name, bool shown) {
    ShowWindow(controls_.at(name), shown ? SW_SHOW : SW_HIDE);
}

std::string TForm1::ControlText(std::string_view name) {
    return TextOf(controls_.at(name));
}

bool TForm1::ControlChecked(std::string_view name) {
    return SendMessageW(controls_.at(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::optional<std::vector<std::string>> TForm1::ChooseFiles(const std::string& preset) {
    return services_.DialogsShown().Run(odnorm, window_, preset);
}

std::optional<std::string> TForm1::ChooseIndex(const std::string& preset) {
    std::optional<std::vector<std::string>> paths =
        services_.DialogsShown().Run(odut, window_, preset);
    // An empty list counts as no choice, as front() needs at least one element.
    if (!paths || paths->empty()) return std::nullopt;
    return paths->front();
}

std::optional<std::string> TForm1::ChooseLogFile(const std::string& preset) {
    return services_.DialogsShown().ChooseLogFile(window_, preset);
}

SavedLog TForm1::SaveLog(const std::string& path, bool replace) {
    return SaveLogPane(Memo1, path, replace);
}

std::optional<std::size_t> TForm1::ChooseRunToUndo(const HistoryTable& history) {
    return services_.DialogsShown().Run(window_, history);
}

bool TForm1::Ask(const Question& question) {
    return services_.Boxes().Question(window_, kProgramName, question.text, question.yes,
                                      question.no) == IDYES;
}

std::optional<std::string> TForm1::StoredSetting(const std::string& name) {
    return services_.Settings().Value(name);
}

void TForm1::StoreSetting(const std::string& name, const std::string& value) {
    services_.Settings().SetValue(name, value);
}

void TForm1::ShowPreview(const PlanPreview& preview) {
    // Made once and then reused, so later previews keep the same three callbacks.
    if (!preview_) {
        preview_ = std::make_unique<PreviewDialog>(
            window_,
            PreviewDialog::Answers{
                [this] { logic_.PreviewConfirmed(); }, [this] { logic_.PreviewCancelled(); },
                [this](bool onlyProblems) { logic_.PreviewFilterChosen(onlyProblems); }});
    }
    preview_->Show(preview);
    ShowBusy();
}

void TForm1::HidePreview() {
    if (preview_) preview_->Forget();
    ShowBusy();
}

// A mode given at the start is chosen by the logic, not by a click.
void TForm1::CheckModeItem(int item) {
    for (int other = kRenameItem; other <= kCacheItem; ++other) {
        SendMessageW(radioItems_[other], BM_SETCHECK, other == item ? BST_CHECKED : BST_UNCHECKED,
                     0);
    }
}

void TForm1::ShowError(const std::string& text) {
    services_.Boxes().Critical(window_, kProgramName, text);
}

void TForm1::RunStarted() {
    // Starting again with the same identifier replaces the timer, so ticks don't double.
    SetTimer(window_, kTickTimer, kTickMilliseconds, nullptr);
    ShowBusy();
}

void TForm1::AddLogLines(const std::string& lines) {
    AppendLogLines(Memo1, lines);
}

void TForm1::ShowProgress(const ProgressShown& progress) {
    if (!progress_) {
        progress_ = std::make_unique<ProgressDialog>(window_, [this] { logic_.CancelClicked(); });
    }
    progress_->Update(progress);
}

void TForm1::HideProgress() {
    if (progress_) progress_->Hide();
}

void TForm1::RunEnded() {
    // A tick already in the queue can still arrive after this.
    KillTimer(window_, kTickTimer);
    ShowBusy();
    if (runFinished_) runFinished_();
}

// The worker's end comes as one message: progress and lines are pulled on
// the timer, never posted per file, so the queue stays free for the input
// of the progress dialog.
void TForm1::WakeFromAnyThread() {
    // Posting returns without waiting for the window's thread, so a worker isn't held up while
    // that thread is busy.
    PostMessageW(window_, kWakeMessage, 0, 0);
}

}  // namespace velloran
