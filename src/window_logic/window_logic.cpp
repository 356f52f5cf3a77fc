#include "window_logic/window_logic.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/velloran_core.h"
#include "window_logic/folder_files.h"
#include "window_logic/form_layout.h"
#include "window_logic/run_history.h"
#include "window_logic/window_options.h"
#include "window_logic/window_texts.h"

namespace velloran {

namespace {

// Whatever is neither of the two named items becomes RenameByNumber, kNoItem too, which is why
// FilesDropped turns kNoItem away first.
PlanKind KindOf(int item) {
    return item == kCacheItem      ? PlanKind::CacheRestore
           : item == kRenumberItem ? PlanKind::Renumber
                                   : PlanKind::RenameByNumber;
}

// Only the part from NameStart on is compared, so the folder's own name has no say.
bool IsIndex(const std::string& path) {
    return MatchesPattern(std::string_view(path).substr(NameStart(path)), kIndexFileName);
}

// The path as a folder, ending in the separator, when it leads to one.
std::optional<std::string> FolderAt(FileSystem& fileSystem, const std::string& path) {
    std::string folder = path;
    if (folder.empty() || folder.back() != os::FolderSeparator()) folder += os::FolderSeparator();
    if (!fileSystem.OpenFolder(folder)) return std::nullopt;
    return folder;
}

// The kinds of the entries of the folder that the last dropped path lay
// in: a drop of many files from one folder reads that folder once, rather
// than trying each file as a folder (a call of the system's each, and many
// where the system is emulated).
struct DropFolder {
    std::string path;  // ending in the separator; empty before the first
    std::unordered_map<std::string, EntryKind> kinds;
};

// Whether the dropped path is a plain file of its folder, as the folder's
// listing says; a name not listed, a link or a folder is asked for itself.
bool IsPlainFile(FileSystem& fileSystem, const std::string& path, DropFolder& known) {
    const std::size_t nameStart = NameStart(path);
    if (nameStart == 0 || nameStart == path.size()) return false;
    if (std::string_view(path).substr(0, nameStart) != known.path) {
        known.path = path.substr(0, nameStart);
        known.kinds.clear();
        if (const std::unique_ptr<FolderHandle> folder = fileSystem.OpenFolder(known.path)) {
            folder->ListEntries([&](std::string_view name, EntryKind kind) {
                known.kinds.emplace(std::string(name), kind);
            });
        }
    }
    const auto found = known.kinds.find(path.substr(nameStart));
    return found != known.kinds.end() && found->second == EntryKind::File;
}

// The files a drop stands for, in its order: a folder's files in their
// place (FilesOfFolder), anything else as it is.
std::vector<std::string> FilesOfDrop(FileSystem& fileSystem,
                                     const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    DropFolder known;
    for (const std::string& path : paths) {
        const std::optional<std::string> folder =
            IsPlainFile(fileSystem, path, known) ? std::nullopt : FolderAt(fileSystem, path);
        if (!folder) {
            files.push_back(path);
            continue;
        }
        for (const std::string& name : FilesOfFolder(fileSystem, *folder))
            files.push_back(*folder + name);
    }
    return files;
}

// The names under which the window keeps its place and the dialogs' last
// choices between starts.
constexpr char kFormPlaceSetting[] = "formPlace";
constexpr char kFilesSetting[] = "lastFiles";
constexpr char kIndexSetting[] = "lastIndex";

}  // namespace

bool EditBoxTakesUndoKey(bool inEditBox, bool boxCanUndo) {
    return inEditBox && boxCanUndo;
}

// The view and the services are held by reference and must outlive this object.
WindowLogic::WindowLogic(WindowView& view, RunServices& services)
    : view_(view), services_(services), runner_(view, services) {}

void WindowLogic::FormCreate() {
    for (const ModeControls& mode : FormModes()) view_.ShowControl(mode.box, false);
    options_ = LoadOptions(view_);
    view_.ShowOptions(options_);
    if (std::optional<std::string> files = view_.StoredSetting(kFilesSetting)) files_.Propose(*files);
    if (std::optional<std::string> index = view_.StoredSetting(kIndexSetting)) index_.Propose(*index);
}

ScreenRect WindowLogic::OpeningPlace(const ScreenRect& layoutPlace, const WorkAreaAt& workAreaAt) {
    const std::optional<std::string> kept = view_.StoredSetting(kFormPlaceSetting);
    return velloran::OpeningPlace(kept ? FormPlaceOf(*kept) : std::nullopt, layoutPlace,
                                  workAreaAt);
}

void WindowLogic::KeepFormPlace(const ScreenRect& frame) {
    view_.StoreSetting(kFormPlaceSetting, FormPlaceText(frame));
}

void WindowLogic::OptionsChosen(const WindowOptions& options) {
    if (Busy()) {
        view_.ShowOptions(options_);
        return;
    }
    options_ = options;
    StoreOptions(view_, options_);
    view_.ShowOptions(options_);
}

void WindowLogic::ModeChosen(int item) {
    if (item == shownItem_) return;
    shownItem_ = item;
    for (const ModeControls& mode : FormModes()) view_.ShowControl(mode.box, false);
    if (item != kNoItem) view_.ShowControl(ModeOf(item).box, true);
    OfferGivenFiles();
}

const FileChoice& WindowLogic::Choice(int item) const {
    return item == kCacheItem ? index_ : files_;
}

void WindowLogic::StartClicked(int item) {
    if (Busy()) return;
    Guarded([&] { ChooseAndRun(item); });
}

// The minimum length is read first: a refused one raises NotAWholeNumberError
// before anything is chosen or moved.
void WindowLogic::ChooseAndRun(int item) {
    if (item == kCacheItem) {
        const std::string preset = index_.Proposal(lastFolder_);
        index_.Clear();
        const std::optional<std::string> path = view_.ChooseIndex(preset);
        if (path) TakeAndRun(item, {*path}, {}, options_.preview);
        return;
    }
    const NumberSettings settings = ReadNumberSettings(item);
    const std::string preset = files_.Proposal(lastFolder_);
    files_.Clear();
    std::optional<std::vector<std::string>> paths = view_.ChooseFiles(preset);
    if (paths && !paths->empty()) TakeAndRun(item, std::move(*paths), settings, options_.preview);
}

void WindowLogic::Dropped(std::vector<std::string> paths) {
    if (Busy() || paths.empty()) return;
    drops_.push_back(std::move(paths));
    view_.WakeFromAnyThread();
}

void WindowLogic::FilesDropped(const std::vector<std::string>& paths) {
    if (Busy()) return;
    Guarded([&] { TakeDrop(paths, options_.preview); });
}

// Whether the shown mode found files to take among the paths.
bool WindowLogic::TakeDrop(const std::vector<std::string>& paths, bool preview) {
    const int item = shownItem_;
    if (paths.empty() || item == kNoItem) return false;
    const NumberSettings settings =
        item == kCacheItem ? NumberSettings{} : ReadNumberSettings(item);
    std::vector<std::string> files = FilesOfDrop(*services_.fileSystem, paths);
    if (item == kCacheItem) {
        const auto index = std::find_if(files.begin(), files.end(), IsIndex);
        if (index == files.end()) return false;
        files = {*index};
    }
    if (files.empty()) return false;
    TakeAndRun(item, std::move(files), settings, preview);
    return true;
}

void WindowLogic::StartWith(const StartArguments& start) {
    given_ = FromStartFolder(start.paths);
    if (start.item != kNoItem) {
        view_.CheckModeItem(start.item);
        ModeChosen(start.item);
        return;
    }
    if (given_.empty()) return;
    std::size_t folders = 0;
    for (const std::string& path : given_) {
        if (FolderAt(*services_.fileSystem, path)) ++folders;
    }
    view_.AddLogLines(
        GivenFilesWaitingText(given_.size() - folders, folders, os::ThousandsSeparator()) + "\n");
}

// The files given at the start, once the window is shown, a mode is chosen
// and nothing else goes on.
void WindowLogic::OfferGivenFiles() {
    const bool offered = !given_.empty() && shown_ && shownItem_ != kNoItem;
    if (!offered || shownItem_ == foundNothingFor_ || Busy()) return;
    Guarded([&] {
        const std::vector<std::string> given = given_;
        if (TakeDrop(given, true)) return;
        foundNothingFor_ = shownItem_;
        view_.AddLogLines(NothingGivenForModeText(shownItem_) + "\n");
    });
}

// Every choice of files ends here, whether made in a dialog, by a drop or
// at the start: the dialog keeps it as its last choice, and the plan is
// made for the preview, or the run starts.
void WindowLogic::TakeAndRun(int item, std::vector<std::string> paths,
                             const NumberSettings& settings, bool preview) {
    given_.clear();
    view_.CheckChosenNames(paths);
    FileChoice& choice = item == kCacheItem ? index_ : files_;
    choice.Take(std::move(paths));
    if (std::string folder = StripFolder(choice.FileName()).folder; !folder.empty()) {
        lastFolder_ = std::move(folder);
    }
    view_.StoreSetting(item == kCacheItem ? kIndexSetting : kFilesSetting, choice.FileName());
    ModeRequest request{KindOf(item), choice.ChosenPaths(), settings, options_.gameFolders};
    if (preview) {
        runner_.Plan(ItemText(item), std::move(request));
    } else {
        runner_.Start(ItemText(item), std::move(request), Rules());
    }
}

void WindowLogic::Tick() {
    runner_.Tick();
    if (!drops_.empty() && !Busy()) {
        const std::vector<std::string> paths = std::move(drops_.front());
        drops_.erase(drops_.begin());
        FilesDropped(paths);
    }
    if (std::optional<UndoPreview> undo = runner_.TakePlannedUndo()) {
        ShowPlannedUndo(std::move(*undo));
        return;
    }
    std::optional<ModePlan> planned = runner_.TakePlanned();
    if (!planned) {
        OfferGivenFiles();
        return;
    }
    preview_ = std::make_unique<PlanPreview>(runner_.ModeName(), std::move(*planned),
                                             options_.allOrNothing, os::ThousandsSeparator());
    view_.ShowPreview(*preview_);
}

void WindowLogic::PreviewConfirmed() {
    if (!preview_) return;
    std::unique_ptr<PlanPreview> preview = std::move(preview_);
    view_.HidePreview();
    if (!previewedUndo_.empty()) {
        runner_.Undo(TextOf(UiText::UndoTitle), std::exchange(previewedUndo_, {}));
        return;
    }
    runner_.Start(preview->ModeName(), preview->TakePlan(), Rules());
}

void WindowLogic::PreviewCancelled() {
    if (!preview_) return;
    const std::unique_ptr<PlanPreview> preview = std::move(preview_);
    previewedUndo_.clear();
    view_.HidePreview();
    OfferGivenFiles();
}

void WindowLogic::FormShown() {
    shown_ = true;
    if (Busy()) return;
    Guarded([&] {
        const std::optional<JournalStore> journals = JournalsOf(services_);
        if (!journals) return;
        const std::optional<PastRun> run = journals->InterruptedRun();
        if (!run) return;
        if (view_.Ask(InterruptedRunQuestion(*run, os::ThousandsSeparator()))) {
            UndoRun(run->path);
        } else {
            KeepRun(run->path, *services_.fileSystem);
        }
    });
    OfferGivenFiles();
}

void WindowLogic::UndoLastClicked() {
    if (Busy()) return;
    Guarded([&] {
        const std::optional<PastRun> latest = Journals().LatestNotUndone();
        if (!latest) {
            view_.AddLogLines(TextOf(CoreText::EveryRunUndone) + ".\n");
            return;
        }
        // What lies behind a damaged journal cannot be told: the user
        // chooses in the history what to take back.
        if (latest->damage) throw RunError(DamagedLatestRunText(*latest));
        UndoRun(latest->path);
    });
}

void WindowLogic::HistoryClicked() {
    if (Busy()) return;
    Guarded([&] {
        const std::vector<PastRun> runs = Journals().History();
        const std::optional<std::size_t> chosen =
            view_.ChooseRunToUndo(HistoryTableOf(runs, os::ThousandsSeparator()));
        if (chosen && *chosen < runs.size()) UndoRun(runs[*chosen].path);
    });
}

// Undo and the history need the journals' folder: without one, the OS
// layer's error reaches the error box.
JournalStore WindowLogic::Journals() const {
    return std::move(*JournalsOf(services_));
}

// With the preview on, the undo's plan is shown first, as a run's.
void WindowLogic::UndoRun(const std::string& journalPath) {
    if (options_.preview) {
        runner_.PlanUndo(TextOf(UiText::UndoTitle), journalPath);
    } else {
        runner_.Undo(TextOf(UiText::UndoTitle), journalPath);
    }
}

// A plan with nothing in it has nothing to show: the undo says so itself.
void WindowLogic::ShowPlannedUndo(UndoPreview undo) {
    if (undo.plan.Size() == 0 && undo.linesBack == 0 && undo.missingFolders.empty() &&
        undo.gone.empty()) {
        runner_.Undo(TextOf(UiText::UndoTitle), runner_.JournalPath());
        return;
    }
    previewedUndo_ = runner_.JournalPath();
    preview_ =
        std::make_unique<PlanPreview>(TextOf(UiText::UndoTitle), std::move(undo), os::ThousandsSeparator());
    view_.ShowPreview(*preview_);
}

void WindowLogic::PreviewFilterChosen(bool onlyProblems) {
    // An unchanged filter stops here, so a view that reports the check mark it is just being given
    // does not set off ShowPreview again and again.
    if (!preview_ || preview_->OnlyProblems() == onlyProblems) return;
    preview_->ShowOnlyProblems(onlyProblems);
    view_.ShowPreview(*preview_);
}

void WindowLogic::Closing() {
    // The runner stops first; an open preview then goes through PreviewCancelled, so the view lets
    // go of it before it is destroyed.
    runner_.CancelAndWait();
    if (preview_) PreviewCancelled();
}

// A number mode's boxes, as the layout gives them to its mode.
NumberSettings WindowLogic::ReadNumberSettings(int item) {
    const ModeControls& mode = ModeOf(item);
    const std::int32_t minLength = ParseMinLength(view_.ControlText(mode.minLength));
    return {view_.ControlText(mode.prefix), minLength, view_.ControlChecked(mode.lastNumber)};
}

void WindowLogic::SaveLogClicked() {
    if (Busy()) return;
    Guarded([&] {
        const std::optional<std::string> path = view_.ChooseLogFile(logFile_);
        if (path) SaveLog(*path);
    });
}

// A new file, unless the user agrees to replace the one that bears the name.
void WindowLogic::SaveLog(const std::string& path) {
    SavedLog saved = view_.SaveLog(path, false);
    if (saved.result == SavedLog::Result::NameTaken) {
        const Question replace{TextOf(UiText::ReplaceLogFile, {path}), TextOf(UiText::ReplaceButton),
                               TextOf(UiText::CancelButton)};
        if (!view_.Ask(replace)) return;
        saved = view_.SaveLog(path, true);
    }
    if (saved.result != SavedLog::Result::Saved) {
        throw RunError(TextOf(UiText::LogNotSaved, {path, saved.reason}));
    }
    logFile_ = path;
}

// The handler's dialogs and boxes are modal: while they are open, the window
// is busy for what comes from the event loop (a drop, the wake of a run).
void WindowLogic::Guarded(const std::function<void()>& handler) {
    ++handling_;
    try {
        handler();
    } catch (const std::exception& error) {
        view_.ShowError(WithFullStop(error.what()));
    }
    --handling_;
}

}  // namespace velloran
