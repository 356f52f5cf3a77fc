/*
 * Runs a modal choice of files over a folder model and hands the chosen paths back as byte
 * strings. Ask starts each run: it empties the history, settles the first folder and waits in
 * exec. A move by the user passes through ShowFolder, which records the way back, and then Show,
 * which lists the folder; back and forward shift the two stacks themselves and call Show directly.
 * nameBoxIsSelection_ decides whether Open reads the typed text or the selected rows. Both routes
 * fill chosen_ before accept, because done empties the list and the name box before exec returns.
 */
#include "window/open_file_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/velloran_core.h"
#include "window/byte_text.h"
#include "window/folder_model.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// Up to this many chosen files the name box spells their names out, as
// users know it; a larger choice is only counted there, so that choosing a
// whole folder of 100,000 files makes no text of 100,000 names.
constexpr std::size_t kNamesSpelledOut = 100;

// With the error code a missing or unreachable path is simply no folder; the overload without it
// would throw.
bool IsFolderPath(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Links are followed, so a link to a regular file counts, while folders and devices do not.
bool IsFilePath(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Folder paths carry their last separator throughout, so that a name can be appended directly and
// two folders compared as strings: "/media" becomes "/media/", and an empty string becomes the
// separator alone.
std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != os::FolderSeparator()) folder += os::FolderSeparator();
    return folder;
}

// The names typed into the name box: the text between each pair of quotes,
// or, without quotes, the whole text as one name.
QStringList TypedNames(const QString& text) {
    if (!text.contains(u'"')) return {text};
    QStringList names;
    for (qsizetype at = text.indexOf(u'"'); at >= 0; at = text.indexOf(u'"', at)) {
        const qsizetype end = text.indexOf(u'"', at + 1);
        // A quote without a partner ends the search, and what follows it is dropped.
        if (end < 0) break;
        // An empty pair gives no name, so text of nothing but "" gives an empty list. For "a" "b"
        // the first pair is at 0 and 2, and the search goes on at 3.
        if (end > at + 1) names << text.mid(at + 1, end - at - 1);
        at = end + 1;
    }
    return names;
}

// "cache.ini (cache.ini)" -> {"cache.ini"}; a filter without parentheses is
// its own pattern.
std::vector<std::string> PatternsOf(const QString& filter) {
    // The last parentheses count, so a description may hold some of its own: "Pictures (all)
    // (*.png *.jpg)" gives *.png and *.jpg.
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    const QString list =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    std::vector<std::string> patterns;
    // Spaces part the patterns, also in a filter without parentheses, so a single pattern cannot
    // hold a space.
    for (const QString& pattern : list.split(u' ', Qt::SkipEmptyParts)) {
        patterns.push_back(ToBytes(pattern));
    }
    return patterns;
}

bool HoldsWildcard(const QString& name) {
    return name.contains(u'*') || name.contains(u'?');
}

QString Words(UiText id) {
    return FromBytes(TextOf(id));
}

// The folders in a folder, each a volume the system mounted there, in name
// order.
std::vector<std::string> VolumesIn(const std::string& folder) {
    std::vector<std::string> volumes;
    std::error_code error;
    // A folder that is missing or cannot be read gives no volumes, and an error midway ends the
    // loop with those found so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // The entry has an error code of its own, so that one whose type cannot be read is passed
        // over without ending the loop.
        std::error_code typeError;
        if (entry->is_directory(typeError)) volumes.push_back(entry->path().filename().string());
    }
    std::sort(volumes.begin(), volumes.end());
    return volumes;
}

}  // namespace

OpenFileDialog::OpenFileDialog(QWidget* parent, Settings settings,
                               std::vector<std::string> mediaFolders, FolderModel* model)
    : QDialog(parent),
      settings_(std::move(settings)),
      mediaFolders_(std::move(mediaFolders)),
      model_(model != nullptr ? model : new FolderModel(this)) {
    // A model handed in becomes the dialog's child too, so the dialog deletes it either way.
    model_->setParent(this);
    setObjectName(QStringLiteral("openFileDialog"));
    setWindowTitle(settings_.title.isEmpty() ? Words(UiText::OpenTitle) : settings_.title);
    // filters_ has at least one entry from here on, which front() below and the lookups by the
    // box's index rely on.
    filters_ = settings_.filter.isEmpty() ? QStringList{Words(UiText::AllFiles)}
                                          : settings_.filter.split(QStringLiteral(";;"));
    patterns_ = PatternsOf(filters_.front());
    MakeControls();
    // Connected only after the controls are filled: adding the file types changes the box's index,
    // which would otherwise call FilterChosen and list a folder before there is one.
    ConnectEvents();
    setSizeGripEnabled(settings_.resizable);
}

OpenFileDialog::~OpenFileDialog() = default;

void OpenFileDialog::MakeControls() {
    lookIn_ = new QComboBox(this);
    lookIn_->setObjectName(QStringLiteral("lookInCombo"));
    lookIn_->setEditable(true);
    lookIn_->setInsertPolicy(QComboBox::NoInsert);
    lookIn_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto toolButton = [this](QStyle::StandardPixmap icon, const QString& tip) {
        auto* button = new QToolButton(this);
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(tip);
        button->setAutoRaise(true);
        return button;
    };
    backButton_ = toolButton(QStyle::SP_ArrowBack, Words(UiText::GoBack));
    forwardButton_ = toolButton(QStyle::SP_ArrowForward, Words(UiText::GoForward));
    upButton_ = toolButton(QStyle::SP_FileDialogToParent, Words(UiText::GoUp));
    for (QToolButton* button : {backButton_, forwardButton_, upButton_}) {
        button->setAccessibleName(button->toolTip());
    }

    places_ = new QListWidget(this);
    places_->setObjectName(QStringLiteral("places"));
    places_->setAccessibleName(Words(UiText::PlacesName));
    places_->setMaximumWidth(150);

    view_ = new QTreeView(this);
    view_->setObjectName(QStringLiteral("folderView"));
    // The model comes before the header settings below, since the name column exists only once a
    // model is set. The selection model that ConnectEvents uses is made here as well.
    view_->setModel(model_);
    view_->setRootIsDecorated(false);
    view_->setItemsExpandable(false);
    // Lets the view take one row's height for all instead of measuring each, which matters in a
    // folder of 100,000 files.
    view_->setUniformRowHeights(true);
    view_->setAllColumnsShowFocus(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(settings_.severalFiles ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
    view_->header()->setStretchLastSection(false);
    view_->header()->setSectionResizeMode(FolderModel::kNameColumn, QHeaderView::Stretch);
    view_->header()->setSectionsClickable(false);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("fileNameEdit"));
    fileType_ = new QComboBox(this);
    fileType_->setObjectName(QStringLiteral("fileTypeCombo"));
    fileType_->addItems(filters_);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    openButton_ = buttons->addButton(Words(UiText::OpenTitle), QDialogButtonBox::AcceptRole);
    cancelButton_ = buttons->addButton(Words(UiText::CancelButton), QDialogButtonBox::RejectRole);
    openButton_->setDefault(true);

    auto* top = new QHBoxLayout;
    auto* lookInLabel = new QLabel(Words(UiText::LookIn), this);
    lookInLabel->setBuddy(lookIn_);
    top->addWidget(lookInLabel);
    top->addWidget(lookIn_);
    top->addWidget(backButton_);
    top->addWidget(forwardButton_);
    top->addWidget(upButton_);
    auto* middle = new QHBoxLayout;
    middle->addWidget(places_);
    middle->addWidget(view_, 1);
    auto* bottom = new QGridLayout;
    auto* nameLabel = new QLabel(Words(UiText::FileNameLabel), this);
    nameLabel->setBuddy(nameEdit_);
    auto* typeLabel = new QLabel(Words(UiText::FileTypeLabel), this);
    typeLabel->setBuddy(fileType_);
    bottom->addWidget(nameLabel, 0, 0);
    bottom->addWidget(nameEdit_, 0, 1);
    bottom->addWidget(typeLabel, 1, 0);
    bottom->addWidget(fileType_, 1, 1);
    bottom->addWidget(buttons, 0, 2, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    resize(680, 440);
}

void OpenFileDialog::ConnectEvents() {
    // The button leads to Open, not to accept, because a typed folder or wildcard has to leave the
    // dialog on screen.
    connect(openButton_, &QPushButton::clicked, this, &OpenFileDialog::Open);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(backButton_, &QToolButton::clicked, this, &OpenFileDialog::GoBack);
    connect(forwardButton_, &QToolButton::clicked, this, &OpenFileDialog::GoForward);
    connect(upButton_, &QToolButton::clicked, this, &OpenFileDialog::GoUp);
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this, this, &OpenFileDialog::GoBack);
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this, this, &OpenFileDialog::GoForward);
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), this, this, &OpenFileDialog::GoUp);
    // Works only while the list itself has the focus, so Backspace in the name box still deletes a
    // character.
    new QShortcut(QKeySequence(Qt::Key_Backspace), view_, this, &OpenFileDialog::GoUp,
                  Qt::WidgetShortcut);
    connect(lookIn_, &QComboBox::textActivated, this, [this](const QString& text) {
        const std::string folder = ToBytes(QDir::toNativeSeparators(text));
        // Text that names no folder is ignored, and the list stays as it is.
        if (IsFolderPath(folder)) ShowFolder(folder);
    });
    // A click goes to the place, and so does Enter; a double click is both.
    const auto goToPlace = [this](QListWidgetItem* item) {
        const std::string folder = WithSeparator(ToBytes(item->data(Qt::UserRole).toString()));
        // The second signal of a double click finds the folder already shown, so it is neither
        // listed twice nor entered twice in the history.
        if (folder != model_->Folder()) ShowFolder(folder);
    };
    connect(places_, &QListWidget::itemClicked, this, goToPlace);
    connect(places_, &QListWidget::itemActivated, this, goToPlace);
    connect(view_, &QTreeView::activated, this, [this](const QModelIndex& index) {
        const std::vector<int> rows = SelectedRows();
        // A folder is entered only when it is not part of a larger selection; otherwise the
        // activation opens the files chosen.
        if (model_->IsFolder(index.row()) && rows.size() <= 1) {
            Enter(index.row());
        } else {
            // Text typed earlier would win in Open, so the flag first hands the choice to the
            // selected rows.
            nameBoxIsSelection_ = true;
            Open();
        }
    });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OpenFileDialog::SelectionChanged);
    // textEdited comes from the user's typing alone; setText and clear in this code do not send
    // it, so the flag keeps what SelectionChanged set.
    connect(nameEdit_, &QLineEdit::textEdited, this, [this] { nameBoxIsSelection_ = false; });
    connect(fileType_, &QComboBox::currentIndexChanged, this, &OpenFileDialog::FilterChosen);
}

const std::string& OpenFileDialog::Folder() const {
    return model_->Folder();
}

std::optional<std::vector<std::string>> OpenFileDialog::Ask(const std::string& preset) {
    chosen_.clear();
    FillPlaces();
    // A wildcard typed in the last run may still be in patterns_, so the file-type box is read
    // again. Its index is -1 when nothing is current, hence the max.
    patterns_ = PatternsOf(filters_[std::max(0, fileType_->currentIndex())]);
    back_.clear();
    forward_.clear();
    const PathParts parts = StripFolder(preset);
    std::string folder = parts.folder;
    // The preset's folder comes first, then the one shown last, then the current directory; one
    // that has been removed or unmounted meanwhile is passed over.
    if (folder.empty() || !IsFolderPath(folder)) folder = lastFolder_;
    if (folder.empty() || !IsFolderPath(folder)) folder = ToBytes(QDir::currentPath());
    // Show and not ShowFolder, so that the starting folder makes no entry in the history.
    Show(WithSeparator(folder));
    nameEdit_->setText(FromBytes(parts.name));
    // The proposed name counts as typed, so Open takes it through OpenTyped even though no row is
    // selected. This has to follow Show, which resets the name box's state.
    nameBoxIsSelection_ = false;
    nameEdit_->setFocus();
    if (!settings_.resizable) setFixedSize(sizeHint().expandedTo(QSize(560, 360)));
    if (exec() != QDialog::Accepted) return std::nullopt;
    return std::move(chosen_);
}

// The listing goes with the dialog: nothing of the folder stays behind.
void OpenFileDialog::done(int result) {
    QDialog::done(result);
    // chosen_ holds its own copies of the paths, so the rows can go before Ask returns them.
    model_->Clear();
    nameEdit_->clear();
}

// A move the user makes: the folder left behind is the way back.
void OpenFileDialog::ShowFolder(std::string folder) {
    folder = WithSeparator(std::move(folder));
    // Before the first listing there is no folder to return to, and showing the same folder again
    // is no move. From /a/ to /b/, back_ gains /a/ and forward_ is emptied, as its folders
    // belonged to the path now left.
    if (!model_->Folder().empty() && model_->Folder() != folder) {
        back_.push_back(model_->Folder());
        forward_.clear();
    }
    Show(folder);
}

// A wildcard typed for the folder shown ends with it: another folder lists
// what the file-type box says. What was chosen ends with it too.
void OpenFileDialog::Show(const std::string& folder) {
    // Compared before List, which changes the model's folder. Listing the same folder again keeps
    // a typed wildcard.
    if (folder != model_->Folder()) {
        patterns_ = PatternsOf(filters_[std::max(0, fileType_->currentIndex())]);
    }
    model_->List(folder, patterns_);
    lastFolder_ = folder;
    nameBoxIsSelection_ = false;
    nameEdit_->setPlaceholderText({});
    FillLookIn();
    view_->scrollToTop();
    backButton_->setEnabled(!back_.empty());
    forwardButton_->setEnabled(!forward_.empty());
    // Only the root is a single character long, and nothing lies above it.
    upButton_->setEnabled(folder.size() > 1);
}

// The home folder, the computer, then every card and stick mounted now,
// each by its label (the name its folder bears), read afresh at each
// opening.
void OpenFileDialog::FillPlaces() {
    places_->clear();
    const auto add = [this](QStyle::StandardPixmap icon, const QString& text, const QString& path) {
        // Given places_ as its parent, the item adds itself to the list, which owns it and deletes
        // it in clear.
        auto* place = new QListWidgetItem(style()->standardIcon(icon), text, places_);
        place->setData(Qt::UserRole, path);
    };
    add(QStyle::SP_DirHomeIcon, Words(UiText::HomePlace), QDir::homePath());
    add(QStyle::SP_ComputerIcon, Words(UiText::ComputerPlace), QDir::rootPath());
    for (const std::string& media : mediaFolders_) {
        for (const std::string& volume : VolumesIn(media)) {
            add(QStyle::SP_DriveHDIcon, FromBytes(volume), FromBytes(WithSeparator(media) + volume));
        }
    }
}

// "Suchen in" holds the folder and the folders above it, nearest first.
void OpenFileDialog::FillLookIn() {
    // Keeps the box silent while it is emptied and refilled.
    const QSignalBlocker quiet(lookIn_);
    lookIn_->clear();
    std::string folder = model_->Folder();
    while (!folder.empty()) {
        // Shown without the last separator, except for the root: /media/usb/ gives /media/usb,
        // then /media, then /.
        const std::string shown = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
        lookIn_->addItem(style()->standardIcon(QStyle::SP_DirIcon), FromBytes(shown));
        if (folder.size() == 1) break;
        // The separator is cut first, as StripFolder would otherwise split after it and give the
        // same folder again, without end.
        folder = StripFolder(folder.substr(0, folder.size() - 1)).folder;
    }
    lookIn_->setCurrentIndex(0);
}

// With A and B in back_ and C shown, this shows B and leaves A in back_ and C in forward_.
// ShowFolder would empty forward_, so Show is called directly.
void OpenFileDialog::GoBack() {
    if (back_.empty()) return;
    forward_.push_back(model_->Folder());
    // A copy, since pop_back destroys the string it comes from.
    const std::string folder = back_.back();
    back_.pop_back();
    Show(folder);
}

void OpenFileDialog::GoForward() {
    if (forward_.empty()) return;
    back_.push_back(model_->Folder());
    const std::string folder = forward_.back();
    forward_.pop_back();
    Show(folder);
}

void OpenFileDialog::GoUp() {
    const std::string& folder = model_->Folder();
    if (folder.size() <= 1) return;
    // From /home/a/ the cut gives /home/a, whose folder is /home/. Going up is an ordinary move,
    // so back returns from it.
    ShowFolder(StripFolder(folder.substr(0, folder.size() - 1)).folder);
}

void OpenFileDialog::Enter(int row) {
    ShowFolder(model_->PathOf(row));
    // A name left in the box would otherwise be taken as one in the new folder.
    nameEdit_->clear();
}

void OpenFileDialog::FilterChosen(int index) {
    // The box reports -1 when it has no current entry. Choosing a type lists the same folder again
    // and leaves the history alone.
    if (index < 0 || index >= filters_.size()) return;
    patterns_ = PatternsOf(filters_[index]);
    model_->List(model_->Folder(), patterns_);
}

// The selected rows in the order the user chose them: each stretch of a
// selection as it was made, top to bottom.
std::vector<int> OpenFileDialog::SelectedRows() const {
    std::vector<int> rows;
    std::vector<bool> taken(static_cast<std::size_t>(model_->rowCount()), false);
    for (const QItemSelectionRange& range : view_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            // Ranges can overlap, and a row in two of them must not give its file twice.
            if (taken[static_cast<std::size_t>(row)]) continue;
            taken[static_cast<std::size_t>(row)] = true;
            rows.push_back(row);
        }
    }
    return rows;
}

// The name box follows the chosen files: their names while they are few,
// their number once they are many. What the user types there wins.
void OpenFileDialog::SelectionChanged() {
    const QItemSelection selection = view_->selectionModel()->selection();
    const int folders = model_->FolderCount();
    std::size_t files = 0;
    for (const QItemSelectionRange& range : selection) {
        // Folders fill the first rows, so each range is cut to start at the first file row. With 3
        // folders, rows 1 to 5 hold 3 files, while rows 0 to 1 give -1, which becomes 0.
        files += static_cast<std::size_t>(
            std::max(0, range.bottom() - std::max(range.top(), folders) + 1));
    }
    if (files == 0) {
        // Only names that came from a selection are cleared; typed text stays when the selection
        // ends.
        if (nameBoxIsSelection_) nameEdit_->clear();
        nameEdit_->setPlaceholderText({});
        return;
    }
    nameBoxIsSelection_ = true;
    if (files > kNamesSpelledOut) {
        // The number goes into the placeholder, so the box's text stays empty and cannot be read
        // as a file name.
        nameEdit_->clear();
        nameEdit_->setPlaceholderText(FromBytes(
            TextOf(UiText::FilesChosen, {GroupedNumber(files, os::ThousandsSeparator())})));
        return;
    }
    QStringList names;
    for (const QItemSelectionRange& range : selection) {
        for (int row = std::max(range.top(), folders);
             row <= range.bottom() && static_cast<std::size_t>(names.size()) < files; ++row) {
            names << model_->Text(row);
        }
    }
    nameEdit_->setPlaceholderText({});
    // Several names are quoted in the form that TypedNames parts again, so the user can edit them
    // and open the result.
    nameEdit_->setText(names.size() == 1 ? names.front()
                                         : u'"' + names.join(QStringLiteral("\" \"")) + u'"');
}

void OpenFileDialog::Open() {
    const QString text = nameEdit_->text();
    // While the box mirrors the selection its text is not parsed: it is empty for a large choice,
    // and the rows give the paths directly.
    if (!nameBoxIsSelection_ && !text.isEmpty()) {
        OpenTyped(text);
    } else {
        OpenSelected();
    }
}

void OpenFileDialog::OpenSelected() {
    std::vector<std::string> paths;
    const std::vector<int> rows = SelectedRows();
    for (const int row : rows) {
        if (!model_->IsFolder(row)) paths.push_back(model_->PathOf(row));
    }
    if (paths.empty()) {
        // A single folder is entered; several folders without a file, or no row at all, do
        // nothing.
        if (rows.size() == 1) Enter(rows.front());
        return;
    }
    if (!settings_.severalFiles) paths.resize(1);
    chosen_ = std::move(paths);
    accept();
}

// Typed names are taken from the folder shown, or as the paths they are. A
// folder is entered, a wildcard filters the list; the dialog of several
// files takes only files that are there.
bool OpenFileDialog::OpenTyped(const QString& text) {
    std::vector<std::string> names;
    for (const QString& name : TypedNames(text)) names.push_back(ToBytes(name));
    if (names.empty()) return false;
    // Only a lone name can be a folder or a wildcard. The folder is tried first, so one whose name
    // holds a * can still be entered.
    if (names.size() == 1) {
        const std::string path = Resolved(names.front());
        if (IsFolderPath(path)) {
            ShowFolder(path);
            nameEdit_->clear();
            return true;
        }
        if (HoldsWildcard(text)) {
            patterns_ = {names.front()};
            model_->List(model_->Folder(), patterns_);
            nameEdit_->clear();
            return true;
        }
    }
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        std::string path = Resolved(name);
        // The first name that is not there stops the whole choice: chosen_ stays empty and the
        // dialog open, with the text still in the box to correct.
        if (settings_.severalFiles && !IsFilePath(path)) {
            Refuse(FromBytes(name));
            return true;
        }
        paths.push_back(std::move(path));
    }
    // One file means the first name typed; names was not empty, so there is one to keep.
    if (!settings_.severalFiles) paths.resize(1);
    chosen_ = std::move(paths);
    accept();
    return true;
}

// With /home/a/ shown, b.txt becomes /home/a/b.txt; a path from the root stays as it is. A ~
// stands for the home folder only alone or before a slash, so ~b is an ordinary name.
std::string OpenFileDialog::Resolved(const std::string& name) const {
    if (!name.empty() && name.front() == os::FolderSeparator()) return name;
    if (name == "~" || name.starts_with("~/")) return ToBytes(QDir::homePath()) + name.substr(1);
    return model_->Folder() + name;
}

void OpenFileDialog::Refuse(const QString& name) {
    QMessageBox::warning(this, windowTitle(), FromBytes(TextOf(UiText::FileNotFound, {ToBytes(name)})));
}

}  // namespace velloran
