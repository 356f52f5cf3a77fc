#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace velloran {

// The flat model of one folder behind the file dialog: its shown subfolders,
// then its shown files that match the dialog's file type, each in name
// order, read in one listing and sorted once. It holds names as bytes, so
// that a chosen file is the one on disk whatever its name's encoding, and
// turns a name into text only for the rows on screen. Nothing watches the
// folder: a fresh listing is made each time the dialog shows it.
class FolderModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kNameColumn, kSizeColumn, kChangedColumn, kColumns };

    explicit FolderModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Lists the folder (a path ending in the separator); files are shown
    // when they match one of the patterns (MatchesPattern).
    void List(const std::string& folder, const std::vector<std::string>& patterns);
    // Forgets the listing: the dialog has closed.
    void Clear();

    const std::string& Folder() const { return folder_; }
    // The folders come first, then the files.
    int FolderCount() const { return static_cast<int>(folders_.size()); }
    bool IsFolder(int row) const { return row < FolderCount(); }
    // Every name the dialog reads goes through here.
    virtual const std::string& Name(int row) const;
    // The full path of a row: the folder and its name.
    std::string PathOf(int row) const;
    // The row's name as the dialog shows it.
    QString Text(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // What the details columns show, read when the row is first drawn.
    struct Facts {
        bool read = false;
        qint64 size = -1;
        QDateTime changed;
    };
    const Facts& FactsOf(int row) const;

    std::string folder_;
    std::vector<std::string> folders_;
    std::vector<std::string> files_;
    mutable std::unordered_map<int, Facts> facts_;
};

}  // namespace velloran
