/*
 * Reads a folder into two name lists and serves them as the rows of one table. A row number is
 * enough to find a name, a path or the cached size and time, so all three hold only until the next
 * listing. List() and Clear() therefore swap the names and empty the cache inside one model reset.
 * Sizes and times are read from disk when data() first needs them for a row.
 */
#include "window/folder_model.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStyle>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/velloran_core.h"
#include "window/byte_text.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// The shown subfolders of a folder, links to folders among them.
std::vector<std::string> FoldersOf(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be read, or a step that fails, sets error and ends the loop; the names
    // gathered until then are kept.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        // A separate error code, so that an entry whose type cannot be read is left out without
        // ending the loop.
        std::error_code typeError;
        if (IsShownName(name) && entry->is_directory(typeError)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), NameOrderLess);
    return names;
}

// With no patterns at all nothing matches, and no file is listed.
bool MatchesAny(const std::string& name, const std::vector<std::string>& patterns) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return MatchesPattern(name, pattern); });
}

// Sizes and times as the window's language writes them.
const QLocale& Shown() {
    // Both locales are built once, so a reference to them can be returned; the language is asked
    // for on each call, and any but English gets the German forms.
    static const QLocale german(QLocale::German, QLocale::Germany);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return UserLanguage() == Language::English ? english : german;
}

}  // namespace

void FolderModel::List(const std::string& folder, const std::vector<std::string>& patterns) {
    beginResetModel();
    folder_ = folder;
    folders_ = FoldersOf(folder);
    files_ = FilesOfFolder(SystemFileSystem(), folder);
    std::erase_if(files_, [&](const std::string& name) { return !MatchesAny(name, patterns); });
    // The cache is keyed by row, so an old entry would show another file's size and time.
    facts_.clear();
    endResetModel();
}

// Leaves folder_ alone, so Folder() still gives the folder listed last.
void FolderModel::Clear() {
    beginResetModel();
    folders_ = {};
    files_ = {};
    facts_.clear();
    endResetModel();
}

// Files count on from the folders: with 3 folders, row 2 is folders_[2] and row 5 is files_[2].
// The row must lie between 0 and rowCount() - 1.
const std::string& FolderModel::Name(int row) const {
    return IsFolder(row) ? folders_[static_cast<std::size_t>(row)]
                         : files_[static_cast<std::size_t>(row) - folders_.size()];
}

std::string FolderModel::PathOf(int row) const {
    return folder_ + Name(row);
}

QString FolderModel::Text(int row) const {
    return FromBytes(Name(row));
}

int FolderModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell of this flat table, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(folders_.size() + files_.size());
}

int FolderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

const FolderModel::Facts& FolderModel::FactsOf(int row) const {
    // A row asked for the first time gets a fresh entry here, with read still false.
    Facts& facts = facts_[row];
    if (!facts.read) {
        const QFileInfo info(FromBytes(folder_ + Name(row)));
        facts.read = true;
        // A folder keeps the size -1, which data() turns into an empty cell.
        if (!IsFolder(row)) facts.size = info.size();
        facts.changed = info.lastModified();
    }
    return facts;
}

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    if (role == Qt::DecorationRole && index.column() == kNameColumn) {
        return QApplication::style()->standardIcon(IsFolder(row) ? QStyle::SP_DirIcon
                                                                 : QStyle::SP_FileIcon);
    }
    if (role == Qt::TextAlignmentRole && index.column() == kSizeColumn) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case kNameColumn:
            return Text(row);
        case kSizeColumn: {
            // Units step by 1024, with one decimal: 1536 bytes read "1.5 kB" in English and "1,5
            // kB" in German.
            const qint64 size = FactsOf(row).size;
            return size < 0
                       ? QVariant()
                       : Shown().formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat);
        }
        case kChangedColumn:
            return Shown().toString(FactsOf(row).changed, QLocale::ShortFormat);
        default:
            return {};
    }
}

QVariant FolderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case kNameColumn:
            return FromBytes(TextOf(UiText::NameColumn));
        case kSizeColumn:
            return FromBytes(TextOf(UiText::SizeColumn));
        case kChangedColumn:
            return FromBytes(TextOf(UiText::ChangedColumn));
        default:
            return {};
    }
}

}  // namespace velloran
