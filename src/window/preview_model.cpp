#include "window/preview_model.h"

#include <QBrush>
#include <QColor>

#include "window/byte_text.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// Refused and missing files stand out from the rest.
const QColor kProblemColour(0xB0, 0x00, 0x00);

}  // namespace

void PreviewModel::SetPreview(const PlanPreview* preview) {
    beginResetModel();
    preview_ = preview;
    endResetModel();
}

int PreviewModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || preview_ == nullptr) return 0;
    return static_cast<int>(preview_->RowCount());
}

int PreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kPreviewColumns;
}

// Names go through the file-name codec, the logic's words are UTF-8.
QVariant PreviewModel::data(const QModelIndex& index, int role) const {
    if (preview_ == nullptr || !index.isValid()) return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole) return {};
    const PreviewRow row = preview_->Row(static_cast<std::size_t>(index.row()));
    if (role == Qt::ForegroundRole) {
        return IsProblem(row.state) ? QVariant(QBrush(kProblemColour)) : QVariant();
    }
    switch (static_cast<PreviewColumn>(index.column())) {
        case PreviewColumn::OldName:
            return FromBytes(row.oldName);
        case PreviewColumn::NewName:
            return FromBytes(row.newName);
        case PreviewColumn::State:
            return QString::fromStdString(row.stateText);
        case PreviewColumn::Folder:
            return FromBytes(row.folder);
    }
    return {};
}

// Rows are numbered by their place in the run, the filter on or off, as the
// state "dieselbe Datei wie Zeile 3" counts them.
QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        return QString::fromStdString(PreviewColumnTitle(static_cast<PreviewColumn>(section)));
    }
    if (preview_ == nullptr) return {};
    return QString::number(preview_->EntryOf(static_cast<std::size_t>(section)) + 1);
}

}  // namespace velloran
