#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace velloran {

// A group box of radio buttons in one column that share its height evenly
// below the caption. No item is chosen at the start.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    // The index of the chosen item, -1 when none is.
    int ItemIndex() const;
    QRadioButton* Item(int index) const;
    int Count() const;

signals:
    // A different item was chosen, by mouse or keyboard; choosing the item
    // that is already chosen does not signal.
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeItems();

    QButtonGroup* buttons_;
};

}  // namespace velloran
