#include "window/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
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
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "window/byte_text.h"
#include "window/chosen_names.h"
#include "window/controls.h"
#include "window/dropped_files.h"
#include "window/form_content.h"
#include "window/history_dialog.h"
#include "window/preview_dialog.h"
#include "window/progress_dialog.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// 8 point at 96 pixels per inch.
QFont LayoutFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// The free area of the screen that holds most of the place, or of the
// primary screen when none does.
ScreenRect AvailableAreaAt(const ScreenRect& place) {
    QScreen* screen = QGuiApplication::screenAt(
        QPoint(place.left + place.width / 2, place.top + place.height / 2));
    if (screen == nullptr) screen = QGuiApplication::screenAt(QPoint(place.left, place.top));
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return place;
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.width(), area.height()};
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

QString Words(UiText id) {
    return FromBytes(TextOf(id));
}

}  // namespace

TForm1::TForm1(WindowServices& services, QWidget* parent)
    : QWidget(parent), services_(services), logic_(*this, services.run) {
    setWindowTitle(FromBytes(kFormCaption));
    setWindowIcon(QIcon(QStringLiteral(":/velloran/icon.png")));
    setFont(LayoutFont());
    MakeMenuBar();
    PlaceOnScreen();
    setAcceptDrops(true);

    // The controls keep their places and sizes, and the log pane takes what
    // the window gains beyond its layout's size; a window smaller than its
    // layout (on a small screen) scrolls. The content is the window's child
    // from the start, so that the controls measure their texts in the
    // window's font.
    auto* content = new FormContent(this);
    MakeControls(content);
    content->Arrange(Memo1, FormControl(kGrowingControl).place);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(scrollArea_);
    FitOuterSize();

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

// The layout's place (its outer size and the menu bar's height, so that the
// controls keep their places below it), or the place the window was left
// at, inside the free area of the screen.
void TForm1::PlaceOnScreen() {
    const ScreenRect layout{kFormPlace.left, kFormPlace.top, kFormPlace.width,
                            kFormPlace.height + menuBar_->heightForWidth(kFormPlace.width)};
    const QRect place = ToQRect(logic_.OpeningPlace(layout, AvailableAreaAt));
    const ScreenRect smallest = SmallestFormSize(layout, AvailableAreaAt(layout));
    outerSize_ = place.size();
    smallest_ = QSize(smallest.width, smallest.height);
    layoutSize_ = QSize(layout.width, layout.height);
    move(place.topLeft());
    resize(outerSize_);
}

// "Bearbeiten" (Alt+B) takes runs back, the last one with Ctrl+Z, any one
// from the history, and saves the log (Ctrl+S). The options follow, each a
// check mark in "Optionen" (Alt+O) with a mnemonic of its own. F10 opens
// the first menu, Shift+F10 the focused control's own menu, as on the
// desktop.
void TForm1::MakeMenuBar() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    MakeEditMenu();
    QMenu* options = menuBar_->addMenu(Words(UiText::OptionsMenu));
    options->setToolTipsVisible(true);
    previewOption_ = options->addAction(Words(UiText::PreviewOption));
    previewOption_->setObjectName(QStringLiteral("previewOption"));
    previewOption_->setToolTip(Words(UiText::PreviewOptionHint));
    allOrNothingOption_ = options->addAction(Words(UiText::AllOrNothingOption));
    allOrNothingOption_->setObjectName(QStringLiteral("allOrNothingOption"));
    allOrNothingOption_->setToolTip(Words(UiText::AllOrNothingOptionHint));
    gameFoldersOption_ = options->addAction(Words(UiText::GameFoldersOption));
    gameFoldersOption_->setObjectName(QStringLiteral("gameFoldersOption"));
    gameFoldersOption_->setToolTip(Words(UiText::GameFoldersOptionHint));
    for (QAction* option : {previewOption_, allOrNothingOption_, gameFoldersOption_}) {
        option->setCheckable(true);
        connect(option, &QAction::toggled, this, [this] { OptionToggled(); });
    }
}

// Ctrl+Z belongs to an edit box only while the box has something of its
// own to undo (EditBoxTakesUndoKey); anywhere else it takes the last run
// back.
void TForm1::MakeEditMenu() {
    QMenu* edit = menuBar_->addMenu(Words(UiText::UndoMenu));
    edit->setToolTipsVisible(true);
    QAction* undoLast = edit->addAction(Words(UiText::UndoLast));
    undoLast->setObjectName(QStringLiteral("undoLast"));
    undoLast->setShortcut(QKeySequence::Undo);
    undoLast->setShortcutContext(Qt::WindowShortcut);
    undoLast->setToolTip(Words(UiText::UndoLastHint));
    QAction* history = edit->addAction(Words(UiText::History));
    history->setObjectName(QStringLiteral("history"));
    history->setToolTip(Words(UiText::HistoryHint));
    edit->addSeparator();
    QAction* saveLog = edit->addAction(Words(UiText::SaveLog));
    saveLog->setObjectName(QStringLiteral("saveLog"));
    saveLog->setShortcut(QKeySequence::Save);
    saveLog->setShortcutContext(Qt::WindowShortcut);
    saveLog->setToolTip(Words(UiText::SaveLogHint));
    connect(undoLast, &QAction::triggered, this, [this] { logic_.UndoLastClicked(); });
    connect(history, &QAction::triggered, this, [this] { logic_.HistoryClicked(); });
    connect(saveLog, &QAction::triggered, this, [this] { logic_.SaveLogClicked(); });
}

void TForm1::OptionToggled() {
    logic_.OptionsChosen({.preview = previewOption_->isChecked(),
                          .allOrNothing = allOrNothingOption_->isChecked(),
                          .gameFolders = gameFoldersOption_->isChecked()});
}

// Every control of the layout, each in its parent, in the layout's order.
void TForm1::MakeControls(QWidget* content) {
    for (const ControlLayout& control : FormControls()) {
        QWidget* parent = control.parent.empty() ? content : controls_.at(control.parent);
        controls_[control.name] = MakeControl(control, parent);
    }
    Memo1 = Named<LogPane>("Memo1");
    grpnorm = Named<QGroupBox>("grpnorm");
    Label1 = Named<QLabel>("Label1");
    Label2 = Named<QLabel>("Label2");
    Label3 = Named<QLabel>("Label3");
    txtnewpre = Named<QLineEdit>("txtnewpre");
    txtnullen = Named<QLineEdit>("txtnullen");
    btnnorm = Named<QPushButton>("btnnorm");
    cblast2 = Named<QCheckBox>("cblast2");
    RadioGroup1 = Named<RadioGroup>("RadioGroup1");
    grput = Named<QGroupBox>("grput");
    btnutchache = Named<QPushButton>("btnutchache");
    grpnewnumber = Named<QGroupBox>("grpnewnumber");
    Label5 = Named<QLabel>("Label5");
    Label4 = Named<QLabel>("Label4");
    Label6 = Named<QLabel>("Label6");
    btnnummerize = Named<QPushButton>("btnnummerize");
    txtnullen2 = Named<QLineEdit>("txtnullen2");
    txtnewpre2 = Named<QLineEdit>("txtnewpre2");
    cblast = Named<QCheckBox>("cblast");
}

QWidget* TForm1::MakeControl(const ControlLayout& control, QWidget* parent) {
    QWidget* made = nullptr;
    switch (control.kind) {
        case ControlKind::LogPane:
            made = new LogPane(parent);
            PutInPlace(made, control);
            break;
        case ControlKind::GroupBox:
            made = MakeGroupBox(parent, control);
            break;
        case ControlKind::Label:
            made = MakeLabel(parent, control);
            break;
        case ControlKind::Edit:
            made = MakeEdit(parent, control);
            break;
        case ControlKind::Button:
            made = MakeButton(parent, control);
            break;
        case ControlKind::CheckBox:
            made = MakeCheckBox(parent, control);
            break;
        case ControlKind::RadioGroup:
            made = new RadioGroup(FromBytes(control.text),
                                  {FromBytes(ItemText(kRenameItem)),
                                   FromBytes(ItemText(kRenumberItem)), FromBytes(ItemText(kCacheItem))},
                                  parent);
            PutInPlace(made, control);
            break;
    }
    made->setAccessibleName(FromBytes(AccessibleName(control.name)));
    made->setAccessibleDescription(FromBytes(AccessibleDescription(control.name)));
    return made;
}

template <typename Control>
Control* TForm1::Named(std::string_view name) const {
    return static_cast<Control*>(controls_.at(name));
}

void TForm1::MakeDialogs() {
    odnorm = new OpenFileDialog(this, OpenFileDialog::Settings::SeveralFiles(),
                                services_.MediaFolders());
    odut = new OpenFileDialog(
        this,
        OpenFileDialog::Settings::OneFile(QString::fromLatin1(kIndexFileName),
                                          QStringLiteral("%1 (%1)").arg(kIndexFileName)),
        services_.MediaFolders());
}

// Tab goes through the window's controls in the layout's order (TabOrder),
// the radio group through its chosen item; hidden boxes are passed over.
void TForm1::SetTabOrder() {
    QList<QWidget*> chain;
    for (std::string_view name : TabOrder()) {
        if (name != "RadioGroup1") {
            chain << controls_.at(name);
            continue;
        }
        for (int index = 0; index < RadioGroup1->Count(); ++index) chain << RadioGroup1->Item(index);
    }
    for (qsizetype index = 1; index < chain.size(); ++index) {
        setTabOrder(chain[index - 1], chain[index]);
    }
}

// Every edit box is watched for Ctrl+Z (eventFilter).
void TForm1::ConnectEvents() {
    connect(btnnorm, &QPushButton::clicked, this, [this] { btnnormClick(btnnorm); });
    connect(btnnummerize, &QPushButton::clicked, this, [this] { btnnummerizeClick(btnnummerize); });
    connect(btnutchache, &QPushButton::clicked, this, [this] { btnutchacheClick(btnutchache); });
    connect(RadioGroup1, &RadioGroup::Click, this, [this] { RadioGroup1Click(RadioGroup1); });
    for (const ControlLayout& control : FormControls()) {
        if (control.kind == ControlKind::Edit) controls_.at(control.name)->installEventFilter(this);
    }
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        menuBar_->setActiveAction(menuBar_->actions().front());
    });
    auto* contextKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(contextKey, &QShortcut::activated, this, [] {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr) return;
        QRect caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        if (!caret.isValid()) caret = focused->rect();
        const QPoint at = caret.center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
        QApplication::sendEvent(focused, &menu);
    });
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

void TForm1::ShowControl(std::string_view name, bool shown) {
    controls_.at(name)->setVisible(shown);
}

void TForm1::CheckModeItem(int item) {
    if (RadioGroup1->ItemIndex() == item) return;
    const QSignalBlocker quiet(RadioGroup1);
    RadioGroup1->Item(item)->setChecked(true);
}

std::string TForm1::ControlText(std::string_view name) {
    return ToBytes(static_cast<QLineEdit*>(controls_.at(name))->text());
}

bool TForm1::ControlChecked(std::string_view name) {
    return static_cast<QCheckBox*>(controls_.at(name))->isChecked();
}

std::optional<std::vector<std::string>> TForm1::ChooseFiles(const std::string& preset) {
    return services_.DialogsShown().Run(*odnorm, preset);
}

std::optional<std::string> TForm1::ChooseIndex(const std::string& preset) {
    std::optional<std::vector<std::string>> paths = services_.DialogsShown().Run(*odut, preset);
    if (!paths || paths->empty()) return std::nullopt;
    return paths->front();
}

// Qt shows names that are not valid UTF-8 alike; see RefuseAmbiguousNames.
void TForm1::CheckChosenNames(const std::vector<std::string>& paths) {
    RefuseAmbiguousNames(paths);
}

std::optional<std::string> TForm1::ChooseLogFile(const std::string& preset) {
    return services_.DialogsShown().ChooseLogFile(this, preset);
}

// The pane's lines as they show, in UTF-8, each ended by "\n". A new file
// is made only where nothing bears the name; a file is replaced through a
// file of its own beside it, so that it is whole or as it was.
SavedLog TForm1::SaveLog(const std::string& path, bool replace) {
    const QByteArray text = QByteArray::fromStdString(
        LogFileText(Memo1->Text().toUtf8().toStdString(), "\n"));
    const QString name = FromBytes(path);
    if (!replace) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileInfo there(name);
            if (there.exists() || there.isSymLink()) return {SavedLog::Result::NameTaken, {}};
            return {SavedLog::Result::Failed, ToBytes(file.errorString())};
        }
        if (file.write(text) != text.size() || !file.flush()) {
            const std::string reason = ToBytes(file.errorString());
            file.remove();
            return {SavedLog::Result::Failed, reason};
        }
        return {};
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        return {SavedLog::Result::Failed, ToBytes(file.errorString())};
    }
    return {};
}

void TForm1::ShowError(const std::string& text) {
    services_.Boxes().Critical(this, QCoreApplication::applicationName(), FromBytes(text));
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
    return services_.DialogsShown().Run(*historyDialog_, history);
}

bool TForm1::Ask(const Question& question) {
    return services_.Boxes().Question(this, QCoreApplication::applicationName(),
                                      FromBytes(question.text), FromBytes(question.yes),
                                      FromBytes(question.no)) == QMessageBox::Yes;
}

std::optional<std::string> TForm1::StoredSetting(const std::string& name) {
    return services_.Settings().Value(name);
}

void TForm1::StoreSetting(const std::string& name, const std::string& value) {
    services_.Settings().SetValue(name, value);
}

// While the window is busy (WindowLogic::Busy), it and its controls take
// no input.
void TForm1::FilterInputWhileBusy() {
    if (logic_.Busy()) {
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
// the window closes once the core has stopped. Its place is kept for the
// next start.
void TForm1::closeEvent(QCloseEvent* event) {
    logic_.Closing();
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    const QRect normal = (isMaximized() || isMinimized() || isFullScreen())
                             ? normalGeometry().marginsAdded(frame)
                             : frameGeometry();
    logic_.KeepFormPlace({normal.left(), normal.top(), normal.width(), normal.height()});
    QWidget::closeEvent(event);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (HoldsLocalFiles(*event->mimeData())) event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (HoldsLocalFiles(*event->mimeData())) event->acceptProposedAction();
}

// The file manager learns first that the drop is taken; the logic runs it
// from the event loop.
void TForm1::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = DroppedPaths(*event->mimeData());
    event->acceptProposedAction();
    logic_.Dropped(std::move(paths));
}

// The log pane and the edit boxes take dropped text themselves; dropped
// files go to the window wherever they land.
void TForm1::TakeDropsOnControls() {
    for (QWidget* control : scrollArea_->widget()->findChildren<QWidget*>()) {
        if (control->acceptDrops()) control->installEventFilter(this);
    }
}

// While the window is busy, it and its controls take no input; the
// progress dialog and the preview, windows of their own, do.
bool TForm1::IsInputWhileBusy(QObject* watched, QEvent* event) const {
    return logic_.Busy() && IsUserInput(event->type()) && watched->isWidgetType() &&
           static_cast<QWidget*>(watched)->window() == this;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (IsInputWhileBusy(watched, event)) return true;
    // An edit box takes Ctrl+Z for its own undo even when it has nothing to
    // undo; the logic says when the key is the box's.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) &&
        !EditBoxTakesUndoKey(true, edit->isUndoAvailable())) {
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
// frame so that its outer size is the one it opens with, and it can be made
// no smaller than the layout.
void TForm1::FitOuterSize() {
    if (outerSizeFitted_) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const bool framed = frame.width() > 0 || frame.height() > 0;
    const int menu = menuBar_->heightForWidth(kFormPlace.width);
    static_cast<FormContent*>(scrollArea_->widget())
        ->SetBaseSize(layoutSize_ - frame - QSize(0, menu));
    setMinimumSize(smallest_ - frame);
    if (!framed) return;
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
