#pragma once

#include <QSize>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/number_settings.h"
#include "window/memo_log.h"
#include "window/open_file_dialog.h"
#include "window/radio_group.h"
#include "window/run_controller.h"

class QCheckBox;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace velloran {

// The program's one window: the log pane, the choice of mode, one group box
// of settings per mode with its start button, and the two file dialogs.
// Files dropped onto it run the shown mode as if chosen in its dialog. The
// runs themselves go through its RunController.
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

    // The runs of the window, for tests and the benchmark to follow.
    RunController& Runner() { return *runner_; }
    // Test seam: the file system that the runs use; the system's by default.
    void SetFileSystem(FileSystem& fileSystem) { fileSystem_ = &fileSystem; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeControls(QWidget* content);
    void MakeNormBox(QWidget* content);
    void MakeCacheBox(QWidget* content);
    void MakeNewNumberBox(QWidget* content);
    void MakeDialogs();
    void SetTabOrder();
    void ConnectEvents();
    void TakeDropsOnControls();
    void FitOuterSize();

    // The radio items, one per mode.
    static constexpr int kRenameItem = 0;
    static constexpr int kRenumberItem = 1;
    static constexpr int kCacheItem = 2;

    NumberSettings ReadNumberSettings(int item) const;
    void FilesDropped(const std::vector<std::string>& files);
    void RunChosen(int item, const std::vector<std::string>& paths, const NumberSettings& settings);
    RunController::Job MakeJob(int item, const std::vector<std::string>& paths,
                               const NumberSettings& settings) const;

    QScrollArea* scrollArea_;
    QSize outerSize_;
    std::unique_ptr<MemoLog> log_;
    FileSystem* fileSystem_;
    // After log_, so that the run, which writes to the log, ends first.
    std::unique_ptr<RunController> runner_;
    bool outerSizeFitted_ = false;
};

}  // namespace velloran
