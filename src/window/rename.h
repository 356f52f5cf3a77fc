#pragma once

#include <QSize>
#include <QWidget>
#include <memory>

#include "memo_log.h"
#include "open_file_dialog.h"
#include "radio_group.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace velloran {

// The program's one window: the log pane, the choice of mode, one group box
// of settings per mode with its start button, and the two file dialogs.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QPlainTextEdit* Memo1;
    QPushButton* btnnorm;
    QLineEdit* txtnewpre;
    QLineEdit* txtnullen;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label1;
    QGroupBox* grpnorm;
    RadioGroup* RadioGroup1;
    QGroupBox* grput;
    QPushButton* btnutchache;
    std::unique_ptr<OpenFileDialog> odut;
    std::unique_ptr<OpenFileDialog> odnorm;
    QGroupBox* grpnewnumber;
    QPushButton* btnnummerize;
    QLabel* Label5;
    QLineEdit* txtnullen2;
    QLineEdit* txtnewpre2;
    QLabel* Label4;
    QLabel* Label6;
    QCheckBox* cblast;
    QCheckBox* cblast2;

    void btnnormClick(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
    void FormCreate(QObject* Sender);
    void btnutchacheClick(QObject* Sender);
    void btnnummerizeClick(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void MakeControls(QWidget* content);
    void MakeNormBox(QWidget* content);
    void MakeCacheBox(QWidget* content);
    void MakeNewNumberBox(QWidget* content);
    void MakeDialogs();
    void SetTabOrder();
    void ConnectEvents();
    void FitOuterSize();

    QScrollArea* scrollArea_;
    QSize outerSize_;
    std::unique_ptr<MemoLog> log_;
    bool outerSizeFitted_ = false;
};

}  // namespace velloran
