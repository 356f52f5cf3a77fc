#pragma once

#include <QSize>
#include <QTimer>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/log_pane.h"
#include "window/open_file_dialog.h"
#include "window/radio_group.h"
#include "window/window_services.h"
#include "window_logic/velloran_window_logic.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QScrollArea;

namespace velloran {

class FormContent;
class HistoryDialog;
class PreviewDialog;
class ProgressDialog;

// The program's one window, a view over WindowLogic: the log pane, the
// choice of mode, one group box of settings per mode with its start button,
// and the two file dialogs, all made from the layout (FormControls); above
// them a menu bar with the options, and the preview of each plan in a
// dialog of its own; the menu "Bearbeiten" takes runs back and saves the
// log. Its handlers hand each event to the logic, and it shows what the
// logic asks it to show. Files dropped onto it go to the logic as they are.
class TForm1 : public QWidget, private WindowView {
    Q_OBJECT

public:
    // The services must outlive the window.
    explicit TForm1(WindowServices& services, QWidget* parent = nullptr);
    ~TForm1() override;

    LogPane* Memo1;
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
    OpenFileDialog* odut;
    OpenFileDialog* odnorm;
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

    // What the window decides, for tests and the benchmark to follow; its
    // parts (the controls, the menu bar and its actions, the dialogs) bear
    // object names of their own.
    WindowLogic& Logic() { return logic_; }

signals:
    // A run has ended, and its last lines and any error box are through.
    // Making the plan for the preview is a run of its own.
    void RunFinished();
    // A plan is shown in the preview.
    void PreviewShown();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // WindowView.
    void ShowControl(std::string_view name, bool shown) override;
    void CheckModeItem(int item) override;
    std::string ControlText(std::string_view name) override;
    bool ControlChecked(std::string_view name) override;
    std::optional<std::vector<std::string>> ChooseFiles(const std::string& preset) override;
    std::optional<std::string> ChooseIndex(const std::string& preset) override;
    void CheckChosenNames(const std::vector<std::string>& paths) override;
    std::optional<std::string> ChooseLogFile(const std::string& preset) override;
    SavedLog SaveLog(const std::string& path, bool replace) override;
    void ShowError(const std::string& text) override;
    void RunStarted() override;
    void AddLogLines(const std::string& lines) override;
    void ShowProgress(const ProgressShown& progress) override;
    void HideProgress() override;
    void RunEnded() override;
    void WakeFromAnyThread() override;
    void ShowPreview(const PlanPreview& preview) override;
    void HidePreview() override;
    void ShowOptions(const WindowOptions& options) override;
    std::optional<std::size_t> ChooseRunToUndo(const HistoryTable& history) override;
    bool Ask(const Question& question) override;
    std::optional<std::string> StoredSetting(const std::string& name) override;
    void StoreSetting(const std::string& name, const std::string& value) override;

    void MakeMenuBar();
    void MakeEditMenu();
    void OptionToggled();
    void PlaceOnScreen();
    void MakeControls(QWidget* content);
    QWidget* MakeControl(const ControlLayout& control, QWidget* parent);
    template <typename Control>
    Control* Named(std::string_view name) const;
    void MakeDialogs();
    void SetTabOrder();
    void ConnectEvents();
    void TakeDropsOnControls();
    void FitOuterSize();
    void FilterInputWhileBusy();
    bool IsInputWhileBusy(QObject* watched, QEvent* event) const;

    WindowServices& services_;
    QMenuBar* menuBar_;
    QAction* previewOption_;
    QAction* allOrNothingOption_;
    QAction* gameFoldersOption_;
    std::map<std::string_view, QWidget*> controls_;  // every control of the layout, by name
    HistoryDialog* historyDialog_ = nullptr;         // made when first shown
    QScrollArea* scrollArea_;
    QSize outerSize_;   // the outer size it opens with
    QSize layoutSize_;  // the layout's outer size, the menu bar included
    QSize smallest_;    // the smallest outer size
    ProgressDialog* progress_ = nullptr;  // made on the first long run
    PreviewDialog* preview_ = nullptr;    // made on the first preview
    QTimer tick_;                         // pulls lines and progress from a run
    bool outerSizeFitted_ = false;
    bool shown_ = false;
    // Last: the run, which asks the view, ends before any control goes.
    WindowLogic logic_;
};

}  // namespace velloran
