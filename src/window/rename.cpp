#include "window/rename.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/os/regional_settings.h"
#include "core/plan/mode_plan.h"
#include "core/run/mode_run.h"
#include "core/text/number_locator.h"
#include "window/byte_text.h"
#include "window/chosen_names.h"
#include "window/controls.h"
#include "window/dropped_files.h"
#include "window/error_box.h"
#include "window/screen_place.h"

namespace velloran {

namespace {

constexpr QPoint kWindowPlace(755, 167);
constexpr QSize kOuterSize(632, 433);  // frame included

// 8 point at 96 pixels per inch.
QFont LayoutFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

std::string TextOf(const QLineEdit* edit) {
    return ToBytes(edit->text());
}

// The free area of the screen that holds point, or of the primary screen
// when none does.
QRect AvailableAreaAt(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(point, kOuterSize);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), fileSystem_(&SystemFileSystem()) {
    setWindowTitle(QStringLiteral("Velloran Ostervane"));
    setWindowIcon(QIcon(QStringLiteral(":/velloran/icon.png")));
    setFont(LayoutFont());
    // The layout's place, unless part of the window would lie off the screen
    // there (a small or scaled screen).
    const QRect place = PlaceOnScreen({kWindowPlace, kOuterSize}, AvailableAreaAt(kWindowPlace));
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
    layout->addWidget(scrollArea_);

    log_ = std::make_unique<MemoLog>(*Memo1);
    runner_ = std::make_unique<RunController>(*this, *log_);
    MakeDialogs();
    SetTabOrder();
    ConnectEvents();
    TakeDropsOnControls();
    FormCreate(this);
}

TForm1::~TForm1() = default;

void TForm1::MakeControls(QWidget* content) {
    Memo1 = new QPlainTextEdit(content);
    PutInPlace(Memo1, "Memo1", {256, 8, 361, 385});
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);

    MakeNormBox(content);
    RadioGroup1 = new RadioGroup(QStringLiteral("Was soll er tun?"),
                                 {QStringLiteral("Dateien umbenennen"),
                                  QStringLiteral("Dateien umbenennen und neu nummerieren"),
                                  QStringLiteral("UT-Cache umbenennen")},
                                 content);
    PutInPlace(RadioGroup1, "RadioGroup1", {0, 200, 249, 169});
    MakeCacheBox(content);
    MakeNewNumberBox(content);
}

void TForm1::MakeNormBox(QWidget* content) {
    grpnorm = MakeGroupBox(content, "grpnorm", {0, 8, 233, 185}, QStringLiteral("Umbenennen"));
    Label1 = MakeLabel(grpnorm, "Label1", {8, 32, 212, 13},
                       QStringLiteral("Wenn keine Änderung gewünscht, freilassen"));
    Label2 =
        MakeLabel(grpnorm, "Label2", {64, 72, 123, 13}, QStringLiteral("Mindestlänge der Nummer"));
    Label3 =
        MakeLabel(grpnorm, "Label3", {40, 16, 97, 13}, QStringLiteral("Dateiname soll sein: "));
    txtnewpre = MakeEdit(grpnorm, "txtnewpre", {8, 48, 209, 21}, QString());
    txtnullen = MakeEdit(grpnorm, "txtnullen", {48, 88, 113, 21}, QStringLiteral("4"));
    btnnorm = MakeButton(grpnorm, "btnnorm", {40, 144, 129, 33},
                         QStringLiteral("Öffnen und verarbeiten"));
    cblast2 = MakeCheckBox(grpnorm, "cblast2", {40, 120, 161, 17},
                           QStringLiteral("Letzte Zahl verarbeiten?"));
}

void TForm1::MakeCacheBox(QWidget* content) {
    grput = MakeGroupBox(content, "grput", {0, 8, 233, 185}, QStringLiteral("UT-Cache"));
    btnutchache =
        MakeButton(grput, "btnutchache", {40, 120, 153, 49}, QStringLiteral(" Cache.ini wählen"));
}

void TForm1::MakeNewNumberBox(QWidget* content) {
    grpnewnumber = MakeGroupBox(content, "grpnewnumber", {0, 8, 249, 185},
                                QStringLiteral("Neu nummerieren und umbenennen"));
    Label5 = MakeLabel(grpnewnumber, "Label5", {56, 80, 123, 13},
                       QStringLiteral("Mindestlänge der Nummer"));
    Label4 = MakeLabel(grpnewnumber, "Label4", {16, 40, 212, 13},
                       QStringLiteral("Wenn keine Änderung gewünscht, freilassen"));
    Label6 = MakeLabel(grpnewnumber, "Label6", {32, 24, 97, 13},
                       QStringLiteral("Dateiname soll sein: "));
    btnnummerize = MakeButton(grpnewnumber, "btnnummerize", {32, 144, 161, 33},
                              QStringLiteral("Öffnen und verabeiten"));
    txtnullen2 = MakeEdit(grpnewnumber, "txtnullen2", {32, 96, 161, 21}, QStringLiteral("4"));
    txtnewpre2 = MakeEdit(grpnewnumber, "txtnewpre2", {8, 56, 209, 21}, QString());
    cblast = MakeCheckBox(grpnewnumber, "cblast", {32, 120, 161, 17},
                          QStringLiteral("Letzte Zahl verarbeiten?"));
}

void TForm1::MakeDialogs() {
    odnorm = std::make_unique<OpenFileDialog>(this, OpenFileDialog::Settings::SeveralFiles());
    odut = std::make_unique<OpenFileDialog>(
        this,
        OpenFileDialog::Settings::OneFile(QStringLiteral("cache.ini"),
                                          QStringLiteral("cache.ini (cache.ini)"), "cache.ini"));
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
    const auto guarded = [this](QPushButton* button, void (TForm1::*handler)(QObject*)) {
        connect(button, &QPushButton::clicked, this, [this, button, handler] {
            RunGuarded(
                this, [&] { (this->*handler)(button); }, [this] { log_->Flush(); });
        });
    };
    guarded(btnnorm, &TForm1::btnnormClick);
    guarded(btnnummerize, &TForm1::btnnummerizeClick);
    guarded(btnutchache, &TForm1::btnutchacheClick);
    connect(RadioGroup1, &RadioGroup::Click, this, [this] { RadioGroup1Click(RadioGroup1); });
}

void TForm1::FormCreate(QObject* /*Sender*/) {
    grpnorm->hide();
    grput->hide();
    grpnewnumber->hide();
}

void TForm1::RadioGroup1Click(QObject* /*Sender*/) {
    grpnorm->hide();
    grput->hide();
    grpnewnumber->hide();
    switch (RadioGroup1->ItemIndex()) {
        case 0:
            grpnorm->show();
            break;
        case 1:
            grpnewnumber->show();
            break;
        case 2:
            grput->show();
            break;
        default:
            break;
    }
}

void TForm1::btnnormClick(QObject* /*Sender*/) {
    const NumberSettings settings = ReadNumberSettings(kRenameItem);
    if (!odnorm->RunDialog()) return;
    RunChosen(kRenameItem, odnorm->ChosenPaths(), settings);
}

void TForm1::btnnummerizeClick(QObject* /*Sender*/) {
    const NumberSettings settings = ReadNumberSettings(kRenumberItem);
    if (!odnorm->RunDialog()) return;
    RunChosen(kRenumberItem, odnorm->ChosenPaths(), settings);
}

void TForm1::btnutchacheClick(QObject* /*Sender*/) {
    if (!odut->RunDialog()) return;
    RunChosen(kCacheItem, {odut->FileName()}, {});
}

// A number mode's boxes (cblast2 belongs to the first mode, cblast to the
// second). The minimum length is read first: a refused one raises
// EConvertError before anything is chosen or moved.
NumberSettings TForm1::ReadNumberSettings(int item) const {
    const bool renumber = item == kRenumberItem;
    const int32_t minLength = ParseMinLength(TextOf(renumber ? txtnullen2 : txtnullen));
    return {TextOf(renumber ? txtnewpre2 : txtnewpre), minLength,
            (renumber ? cblast : cblast2)->isChecked()};
}

// Dropped files run the shown mode as if chosen in its dialog: the dialog
// keeps them as its choice. The cache mode takes the first dropped index.
void TForm1::FilesDropped(const std::vector<std::string>& files) {
    const int item = RadioGroup1->ItemIndex();
    if (files.empty() || item < 0) return;
    if (item == kCacheItem) {
        const auto index = std::find_if(files.begin(), files.end(), IsCacheIndex);
        if (index == files.end()) return;
        RefuseAmbiguousNames({*index});
        odut->TakeChoice({*index});
        RunChosen(kCacheItem, {odut->FileName()}, {});
        return;
    }
    const NumberSettings settings = ReadNumberSettings(item);
    // A file manager hands names that are not valid UTF-8 over as the dialog
    // shows them, so a drop may stand for another file just as a choice may.
    RefuseAmbiguousNames(files);
    odnorm->TakeChoice(files);
    RunChosen(item, odnorm->ChosenPaths(), settings);
}

// Every choice of files ends here, whether made in a dialog or by a drop.
void TForm1::RunChosen(int item, const std::vector<std::string>& paths,
                       const NumberSettings& settings) {
    runner_->Start(RadioGroup1->Item(item)->text(), MakeJob(item, paths, settings));
}

// The run as the worker thread carries it out: everything it needs is
// copied, so that nothing of the window is read meanwhile.
RunController::Job TForm1::MakeJob(int item, const std::vector<std::string>& paths,
                                   const NumberSettings& settings) const {
    const PlanKind kind = item == kCacheItem      ? PlanKind::CacheRestore
                          : item == kRenumberItem ? PlanKind::Renumber
                                                  : PlanKind::RenameByNumber;
    return [&fileSystem = *fileSystem_, request = ModeRequest{kind, paths, settings},
            separator = os::DecimalSeparator()](Log& log, RunObserver& observer) {
        return CarryOutMode(PlanMode(request, fileSystem, separator), fileSystem, log, observer);
    };
}

// The window's end asks nothing: a run stops at its next safe point, and
// the window closes once the core has stopped.
void TForm1::closeEvent(QCloseEvent* event) {
    runner_->CancelAndWait();
    QWidget::closeEvent(event);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (HoldsLocalFiles(*event->mimeData())) event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (HoldsLocalFiles(*event->mimeData())) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    std::vector<std::string> files = DroppedFiles(*event->mimeData());
    event->acceptProposedAction();
    // The file manager learns first that the drop is taken; the run, or
    // its error box, follows from the event loop.
    QMetaObject::invokeMethod(
        this,
        [this, files = std::move(files)] {
            RunGuarded(
                this, [&] { FilesDropped(files); }, [this] { log_->Flush(); });
        },
        Qt::QueuedConnection);
}

// The log pane and the edit boxes take dropped text themselves; dropped
// files go to the window wherever they land.
void TForm1::TakeDropsOnControls() {
    for (QWidget* control : scrollArea_->widget()->findChildren<QWidget*>()) {
        if (control->acceptDrops()) control->installEventFilter(this);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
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

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitOuterSize();
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) FitOuterSize();
}

}  // namespace velloran
