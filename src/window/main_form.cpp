#include "window/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "window/byte_text.h"
#include "window/chosen_names.h"
#include "window/controls.h"
#include "window/dropped_files.h"
#include "window/history_dialog.h"
#include "window/preview_dialog.h"
#include "window/progress_dialog.h"
#include "window_logic/form_layout.h"
#include "window_logic/screen_place.h"
#include "window_logic/window_texts.h"

namespace velloran {

namespace {

constexpr QPoint kWindowPlace(kFormPlace.left, kFormPlace.top);
constexpr QSize kOuterSize(kFormPlace.width, kFormPlace.height);  // frame included

// 8 point at 96 pixels per inch.
QFont LayoutFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// The free area of the screen that holds point, or of the primary screen
// when none does.
QRect AvailableAreaAt(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(point, kOuterSize);
}

ScreenRect ToScreenRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

QRect ToQRect(const ScreenRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

}  // namespace

TForm1::TForm1(WindowServices& services, QWidget* parent)
    : QWidget(parent), services_(services), logic_(*this, services.run) {
    setWindowTitle(FromBytes(kFormCaption));
    setWindowIcon(QIcon(QStringLiteral(":/velloran/icon.png")));
    setFont(LayoutFont());
    MakeMenuBar();
    // The layout's place, unless part of the window would lie off the screen
    // there (a small or scaled screen). The menu bar adds its height, so that
    // the controls keep their places below it without scrolling.
    const QSize outerSize = kOuterSize + QSize(0, menuBar_->heightForWidth(kOuterSize.width()));
    const QRect place = ToQRect(PlaceOnScreen(ToScreenRect({kWindowPlace, outerSize}),
                                              ToScreenRect(AvailableAreaAt(kWindowPlace))));
    outerSize_ = place.size();
    move(place.topLeft());
    resize(outerSize_);
    setAcceptDrops(true);

    // The controls keep their places and sizes; a window made smaller than
    // them scrolls. The content is the window's child from the start, so that
    // the controls measure their texts in the window's font.
    auto* content = new QWidget(this);
    MakeControls(content);
    content->setFixedSize(Memo1->geometry().bottomRight().x() + 1,
                          Memo1->geometry().bottomRight().y() + 1);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(scrollArea_);

    tick_.setInterval(kTickMilliseconds);
    connect(&tick_, &QTimer::timeout, this, [this] { logic_.Tick(); });
    MakeDialogs();
    SetTabOrder();
    ConnectEvents();
    TakeDropsOnControls();
    FormCreate(this);
}

// A run still going stops first: it writes to the pane and asks the view.
TForm1::~TForm1() {
    logic_.Closing();
}

// "Bearbeiten" (Alt+B) takes runs back: the last one with Ctrl+Z, any one
// from the history. The options follow, each a check mark in "Optionen"
// (Alt+O) with a mnemonic of its own.
void TForm1::MakeMenuBar() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    MakeUndoMenu();
    QMenu* options = menuBar_->addMenu(QString::fromStdString(OptionsMenuText()));
    options->setToolTipsVisible(true);
    previewOption_ = options->addAction(QString::fromStdString(PreviewOptionText()));
    previewOption_->setToolTip(QString::fromStdString(PreviewOptionHint()));
    allOrNothingOption_ = options->addAction(QString::fromStdString(AllOrNothingOptionText()));
    allOrNothingOption_->setToolTip(QString::fromStdString(AllOrNothingOptionHint()));
    gameFoldersOption_ = options->addAction(QString::fromStdString(GameFoldersOptionText()));
    gameFoldersOption_->setToolTip(QString::fromStdString(GameFoldersOptionHint()));
    for (QAction* option : {previewOption_, allOrNothingOption_, gameFoldersOption_}) {
        option->setCheckable(true);
        connect(option, &QAction::toggled, this, [this] { OptionToggled(); });
    }
}

// Ctrl+Z belongs to an edit box only while the box has something of its
// own to undo (EditCanUndo); anywhere else it takes the last run back.
void TForm1::MakeUndoMenu() {
    QMenu* edit = menuBar_->addMenu(QString::fromStdString(UndoMenuText()));
    edit->setToolTipsVisible(true);
    undoLast_ = edit->addAction(QString::fromStdString(UndoLastText()));
    undoLast_->setShortcut(QKeySequence::Undo);
    undoLast_->setShortcutContext(Qt::WindowShortcut);
    undoLast_->setToolTip(QString::fromStdString(UndoLastHint()));
    history_ = edit->addAction(QString::fromStdString(HistoryText()));
    history_->setToolTip(QString::fromStdString(HistoryHint()));
    connect(undoLast_, &QAction::triggered, this, [this] { logic_.UndoLastClicked(); });
    connect(history_, &QAction::triggered, this, [this] { logic_.HistoryClicked(); });
}

void TForm1::OptionToggled() {
    logic_.OptionsChosen({.preview = previewOption_->isChecked(),
                          .allOrNothing = allOrNothingOption_->isChecked(),
                          .gameFolders = gameFoldersOption_->isChecked()});
}

void TForm1::MakeControls(QWidget* content) {
    Memo1 = new LogPane(content);
    PutInPlace(Memo1, FormControl("Memo1"));

    MakeNormBox(content);
    RadioGroup1 =
        new RadioGroup(FromBytes(FormControl("RadioGroup1").text),
                       {FromBytes(ItemText(kRenameItem)), FromBytes(ItemText(kRenumberItem)),
                        FromBytes(ItemText(kCacheItem))},
                       content);
    PutInPlace(RadioGroup1, FormControl("RadioGroup1"));
    MakeCacheBox(content);
    MakeNewNumberBox(content);
}

void TForm1::MakeNormBox(QWidget* content) {
    grpnorm = MakeGroupBox(content, FormControl("grpnorm"));
    Label1 = MakeLabel(grpnorm, FormControl("Label1"));
    Label2 = MakeLabel(grpnorm, FormControl("Label2"));
    Label3 = MakeLabel(grpnorm, FormControl("Label3"));
    txtnewpre = MakeEdit(grpnorm, FormControl("txtnewpre"));
    txtnullen = MakeEdit(grpnorm, FormControl("txtnullen"));
    btnnorm = MakeButton(grpnorm, FormControl("btnnorm"));
    cblast2 = MakeCheckBox(grpnorm, FormControl("cblast2"));
}

void TForm1::MakeCacheBox(QWidget* content) {
    grput = MakeGroupBox(content, FormControl("grput"));
    btnutchache = MakeButton(grput, FormControl("btnutchache"));
}

void TForm1::MakeNewNumberBox(QWidget* content) {
    grpnewnumber = MakeGroupBox(content, FormControl("grpnewnumber"));
    Label5 = MakeLabel(grpnewnumber, FormControl("Label5"));
    Label4 = MakeLabel(grpnewnumber, FormControl("Label4"));
    Label6 = MakeLabel(grpnewnumber, FormControl("Label6"));
    btnnummerize = MakeButton(grpnewnumber, FormControl("btnnummerize"));
    txtnullen2 = MakeEdit(grpnewnumber, FormControl("txtnullen2"));
    txtnewpre2 = MakeEdit(grpnewnumber, FormControl("txtnewpre2"));
    cblast = MakeCheckBox(grpnewnumber, FormControl("cblast"));
}

void TForm1::MakeDialogs() {
    odnorm = new OpenFileDialog(this, OpenFileDialog::Settings::SeveralFiles());
    odut = new OpenFileDialog(
        this, OpenFileDialog::Settings::OneFile(QString::fromLatin1(kIndexFileName),
                                                QStringLiteral("%1 (%1)").arg(kIndexFileName)));
}

// Tab goes through the window's controls in their order, and inside a group
// box through its own controls in theirs; hidden boxes are passed over.
void TForm1::SetTabOrder() {
    QList<QWidget*> chain = {Memo1, txtnewpre, txtnullen, btnnorm, cblast2};
    for (int index = 0; index < RadioGroup1->Count(); ++index) chain << RadioGroup1->Item(index);
    chain << btnutchache << btnnummerize << txtnullen2 << txtnewpre2 << cblast;
    for (qsizetype index = 1; index < chain.size(); ++index) {
        setTabOrder(chain[index - 1], chain[index]);
    }
}

void TForm1::ConnectEvents() {
    connect(btnnorm, &QPushButton::clicked, this, [this] { btnnormClick(btnnorm); });
    connect(btnnummerize, &QPushButton::clicked, this, [this] { btnnummerizeClick(btnnummerize); });
    connect(btnutchache, &QPushButton::clicked, this, [this] { btnutchacheClick(btnutchache); });
    connect(RadioGroup1, &RadioGroup::Click, this, [this] { RadioGroup1Click(RadioGroup1); });
    for (QLineEdit* edit : {txtnewpre, txtnullen, txtnewpre2, txtnullen2}) {
        edit->installEventFilter(this);
    }
}

void TForm1::FormCreate(QObject* /*Sender*/) {
    logic_.FormCreate();
}

void TForm1::RadioGroup1Click(QObject* /*Sender*/) {
    logic_.ModeChosen(RadioGroup1->ItemIndex());
}

void TForm1::btnnormClick(QObject* /*Sender*/) {
    logic_.StartClicked(kRenameItem);
}

void TForm1::btnnummerizeClick(QObject* /*Sender*/) {
    logic_.StartClicked(kRenumberItem);
}

void TForm1::btnutchacheClick(QObject* /*Sender*/) {
    logic_.StartClicked(kCacheItem);
}

void TForm1::ShowModeBox(int item) {
    // A mode given at the start is chosen by the logic, not by a click.
    if (item != kNoItem && RadioGroup1->ItemIndex() != item) {
        const QSignalBlocker quiet(RadioGroup1);
        RadioGroup1->Item(item)->setChecked(true);
    }
    grpnorm->hide();
    grput->hide();
    grpnewnumber->hide();
    switch (item) {
        case kRenameItem:
            grpnorm->show();
            break;
        case kRenumberItem:
            grpnewnumber->show();
            break;
        case kCacheItem:
            grput->show();
            break;
        default:
            break;
    }
}

// cblast2 belongs to the first mode, cblast to the second.
NumberBoxes TForm1::ReadNumberBoxes(int item) {
    const bool renumber = item == kRenumberItem;
    return {ToBytes((renumber ? txtnewpre2 : txtnewpre)->text()),
            ToBytes((renumber ? txtnullen2 : txtnullen)->text()),
            (renumber ? cblast : cblast2)->isChecked()};
}

std::optional<std::vector<std::string>> TForm1::ChooseFiles(const std::string& preset) {
    return services_.dialogs.Run(*odnorm, preset);
}

std::optional<std::string> TForm1::ChooseIndex(const std::string& preset) {
    std::optional<std::vector<std::string>> paths = services_.dialogs.Run(*odut, preset);
    if (!paths || paths->empty()) return std::nullopt;
    return paths->front();
}

// Qt shows names that are not valid UTF-8 alike; see RefuseAmbiguousNames.
void TForm1::CheckChosenNames(const std::vector<std::string>& paths) {
    RefuseAmbiguousNames(paths);
}

void TForm1::ShowError(const std::string& text) {
    services_.boxes.Critical(this, QCoreApplication::applicationName(), FromBytes(text));
}

void TForm1::RunStarted() {
    FilterInputWhileBusy();
    tick_.start();
}

void TForm1::AddLogLines(const std::string& lines) {
    Memo1->AppendLogLines(lines);
}

void TForm1::ShowProgress(const ProgressShown& progress) {
    if (progress_ == nullptr) {
        progress_ = new ProgressDialog(this);
        connect(progress_, &ProgressDialog::CancelClicked, this,
                [this] { logic_.CancelClicked(); });
    }
    progress_->Update(progress);
    if (!progress_->isVisible()) progress_->show();
}

void TForm1::HideProgress() {
    if (progress_ != nullptr) progress_->hide();
}

void TForm1::RunEnded() {
    tick_.stop();
    FilterInputWhileBusy();
    emit RunFinished();
}

void TForm1::ShowPreview(const PlanPreview& preview) {
    if (preview_ == nullptr) {
        preview_ = new PreviewDialog(this);
        connect(preview_, &PreviewDialog::Confirmed, this, [this] { logic_.PreviewConfirmed(); });
        connect(preview_, &PreviewDialog::Cancelled, this, [this] { logic_.PreviewCancelled(); });
        connect(preview_, &PreviewDialog::FilterChosen, this,
                [this](bool onlyProblems) { logic_.PreviewFilterChosen(onlyProblems); });
    }
    preview_->Show(preview);
    FilterInputWhileBusy();
    emit PreviewShown();
}

void TForm1::HidePreview() {
    if (preview_ != nullptr) preview_->Forget();
    FilterInputWhileBusy();
}

void TForm1::ShowOptions(const WindowOptions& options) {
    const QSignalBlocker quietPreview(previewOption_);
    const QSignalBlocker quietAllOrNothing(allOrNothingOption_);
    const QSignalBlocker quietGameFolders(gameFoldersOption_);
    previewOption_->setChecked(options.preview);
    allOrNothingOption_->setChecked(options.allOrNothing);
    gameFoldersOption_->setChecked(options.gameFolders);
}

std::optional<std::size_t> TForm1::ChooseRunToUndo(const HistoryTable& history) {
    if (historyDialog_ == nullptr) historyDialog_ = new HistoryDialog(this);
    return services_.dialogs.Run(*historyDialog_, history);
}

bool TForm1::Ask(const Question& question) {
    return services_.boxes.Question(this, QCoreApplication::applicationName(),
                                    FromBytes(question.text), FromBytes(question.yes),
                                    FromBytes(question.no)) == QMessageBox::Yes;
}

std::optional<std::string> TForm1::StoredSetting(const std::string& name) {
    return services_.settings.Value(name);
}

void TForm1::StoreSetting(const std::string& name, const std::string& value) {
    services_.settings.SetValue(name, value);
}

// While a run lasts or a preview waits for its answer, the window and its
// controls take no input.
void TForm1::FilterInputWhileBusy() {
    if (logic_.Running() || logic_.Preview() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

void TForm1::WakeFromAnyThread() {
    QMetaObject::invokeMethod(
        this, [this] { logic_.Tick(); }, Qt::QueuedConnection);
}

// The window's end asks nothing: a run stops at its next safe point, and
// the window closes once the core has stopped.
void TForm1::closeEvent(QCloseEvent* event) {
    logic_.Closing();
    QWidget::closeEvent(event);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (HoldsLocalFiles(*event->mimeData())) event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (HoldsLocalFiles(*event->mimeData())) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = DroppedPaths(*event->mimeData());
    event->acceptProposedAction();
    // The file manager learns first that the drop is taken; the run, or
    // its error box, follows from the event loop.
    QMetaObject::invokeMethod(
        this, [this, paths = std::move(paths)] { logic_.FilesDropped(paths); },
        Qt::QueuedConnection);
}

// The log pane and the edit boxes take dropped text themselves; dropped
// files go to the window wherever they land.
void TForm1::TakeDropsOnControls() {
    for (QWidget* control : scrollArea_->widget()->findChildren<QWidget*>()) {
        if (control->acceptDrops()) control->installEventFilter(this);
    }
}

// While a run lasts or a preview is shown, the window and its controls take
// no input; the progress dialog and the preview, windows of their own, do.
bool TForm1::IsInputWhileBusy(QObject* watched, QEvent* event) const {
    return (logic_.Running() || logic_.Preview() != nullptr) && IsUserInput(event->type()) &&
           watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this;
}

// An edit box takes Ctrl+Z for its own undo even when it has nothing to
// undo; then the key goes to the menu's "Letzten Lauf rückgängig machen".
bool TForm1::EditCanUndo(QObject* watched, QEvent* event) const {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    return edit == nullptr || edit->isUndoAvailable() ||
           !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (IsInputWhileBusy(watched, event)) return true;
    if (event->type() == QEvent::ShortcutOverride && !EditCanUndo(watched, event)) {
        event->ignore();
        return true;
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (HoldsLocalFiles(*drop->mimeData())) {
            if (type == QEvent::Drop) {
                dropEvent(drop);
            } else {
                drop->acceptProposedAction();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Qt sizes a window without its frame, and the frame is known only once the
// window manager has framed the window; the window is then shrunk by the
// frame so that its outer size is the layout's.
void TForm1::FitOuterSize() {
    if (outerSizeFitted_) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0) return;
    outerSizeFitted_ = true;
    resize(outerSize_ - frame);
}

// Once the window is up, the logic looks for a run that a crash cut off;
// its question comes from the event loop, over the window.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitOuterSize();
    if (shown_) return;
    shown_ = true;
    QMetaObject::invokeMethod(
        this, [this] { logic_.FormShown(); }, Qt::QueuedConnection);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) FitOuterSize();
}

}  // namespace velloran
