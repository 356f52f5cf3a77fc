#pragma once

#include <QAbstractTableModel>

namespace velloran {

class PlanPreview;

// The preview's rows as a table, straight over the logic's PlanPreview: a
// row is turned into text only when the view draws it, so that 100,000
// files open as fast as a few.
class PreviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The preview shown, or none; it must stay until the next call.
    void SetPreview(const PlanPreview* preview);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const PlanPreview* preview_ = nullptr;
};

}  // namespace velloran
