// The window as a screen reader meets it: started on a virtual display
// (Xvfb) with a session bus of the test's own and accessibility on, read
// through the AT-SPI bus: the names and roles of the main window's controls,
// and the log pane's text. Where the display or the buses cannot start, the
// test is skipped with a note.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace velloran {
namespace {

// Only checked for existence and named in the skip note. The launcher itself is started by the
// session bus, when the test first calls org.a11y.Bus.
constexpr char kLauncher[] = "/usr/libexec/at-spi-bus-launcher";

// An accessible object on the bus: its bus name and path.
struct Node {
    // Both halves are needed to address an object: the same path can exist in several
    // applications, and the service tells them apart.
    QString service;
    QString path;
};

// Name and role are copies from the moment of the walk. The node is kept so that the object can be
// called again later, as the test does to read the log pane's text.
struct Seen {
    QString name;
    QString role;
    Node node;
};

// Blocks for at most five seconds and needs no event loop; this process never runs one. A failure
// or timeout comes back as a message whose type is not ReplyMessage, so callers check the type
// before they use the arguments.
QDBusMessage Call(const QDBusConnection& bus, const Node& node, const QString& interface,
                  const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, 5000);
}

std::vector<Node> ChildrenOf(const QDBusConnection& bus, const Node& node) {
    const QDBusMessage reply =
        Call(bus, node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
    std::vector<Node> children;
    // An object may vanish between being listed and being asked, while the window is still
    // building. It then counts as having no children, and the next round of the polling loop reads
    // the tree afresh.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return children;
    // The reply is an array of (bus name, object path) structures. Qt has no ready-made type for
    // it, so it is unpacked by hand, and each begin call needs its matching end call.
    const QDBusArgument list = reply.arguments().front().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        children.push_back({service, path.path()});
    }
    list.endArray();
    return children;
}

QString NameOf(const QDBusConnection& bus, const Node& node) {
    const QDBusMessage reply =
        Call(bus, node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    // Properties.Get wraps its result in a D-Bus variant, so the value is unwrapped twice: first
    // to the QDBusVariant, then to the string inside it.
    return reply.arguments().front().value<QDBusVariant>().variant().toString();
}

QString RoleOf(const QDBusConnection& bus, const Node& node) {
    const QDBusMessage reply =
        Call(bus, node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"));
    return reply.arguments().isEmpty() ? QString() : reply.arguments().front().toString();
}

// Appends every descendant in depth-first order, parents before their children; the starting node
// itself is not added. Each object costs several blocking calls, so a walk is slow compared with
// reading local data.
void Walk(const QDBusConnection& bus, const Node& node, int depth, std::vector<Seen>& seen) {
    // Bounds the recursion should the tree be very deep or refer back to itself. The application
    // is walked at depth 0 and depth 12 is still expanded, so thirteen levels below it are seen.
    if (depth > 12) return;
    for (const Node& child : ChildrenOf(bus, node)) {
        seen.push_back({NameOf(bus, child), RoleOf(bus, child), child});
        Walk(bus, child, depth + 1, seen);
    }
}

// The processes the test starts, ended with it.
class Started {
public:
    ~Started() {
        // Last started, first ended: the window goes before the session bus, and the bus before
        // the display they both depend on.
        for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
            (*it)->terminate();
            // Asked to end first, killed after three seconds. The second wait collects a killed
            // process, so that no QProcess is destroyed while its program still runs.
            if (!(*it)->waitForFinished(3000)) (*it)->kill();
            (*it)->waitForFinished(3000);
        }
    }
    QProcess& Start(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment) {
        // Held by pointer because callers keep the returned reference: the vector may move its
        // elements when it grows, but the QProcess stays where it is.
        processes_.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes_.back();
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        return process;
    }

private:
    std::vector<std::unique_ptr<QProcess>> processes_;
};

class AccessibilityBus : public ::testing::Test {
protected:
    // A display of its own: the first free number from 90 on.
    std::optional<QString> StartDisplay(const QProcessEnvironment& environment) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return std::nullopt;
        for (int number = 90; number < 140; ++number) {
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            // Either file marks the number as taken, even a lock whose socket does not exist yet.
            // With a lock for 90 and nothing for 91, the display becomes ":91".
            if (QFile::exists(socket) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            QProcess& server =
                started_.Start(xvfb,
                               {QStringLiteral(":%1").arg(number), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("1280x800x24")},
                               environment);
            const QDeadlineTimer deadline(10000);
            // The socket's appearance is the sign that clients can connect. Without it the loop
            // goes on to the next number; the server tried stays in started_ and is ended with the
            // test.
            while (!QFile::exists(socket) && !deadline.hasExpired() &&
                   server.state() != QProcess::NotRunning) {
                QThread::msleep(50);
            }
            if (QFile::exists(socket)) return QStringLiteral(":%1").arg(number);
        }
        return std::nullopt;
    }

    // A session bus of its own: its address.
    std::optional<QString> StartSessionBus(const QProcessEnvironment& environment) {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) return std::nullopt;
        // --nofork keeps the daemon the very process that started_ holds and can end; a daemon
        // that forked away would outlive the test. --print-address=1 writes the address to
        // standard output, where it is read below.
        QProcess& bus = started_.Start(
            daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")},
            environment);
        if (!bus.waitForReadyRead(10000)) return std::nullopt;
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        if (address.isEmpty()) return std::nullopt;
        return address;
    }

    // Declared before started_ and therefore destroyed after it: the processes have ended before
    // the folder they write to is removed.
    QTemporaryDir home_;
    Started started_;
};

// Builds the chain in the order its links depend on each other: display, session bus,
// accessibility bus, registry, window. What the machine lacks skips the test; from the window's
// start on, a problem is a failure.
TEST_F(AccessibilityBus, AScreenReaderFindsTheControlsByNameAndReadsTheLog) {
    if (!QFile::exists(QString::fromLatin1(kLauncher))) {
        GTEST_SKIP() << "no AT-SPI bus launcher (" << kLauncher << "): at-spi2-core is missing";
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString runtime = home_.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    // The runtime folder has to belong to its user alone; programs may refuse one that others can
    // enter.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home_.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    const std::optional<QString> display = StartDisplay(environment);
    if (!display) GTEST_SKIP() << "no virtual display: Xvfb is missing or did not start";
    // Set before the session bus starts, because the services the bus launches inherit the
    // daemon's environment.
    environment.insert(QStringLiteral("DISPLAY"), *display);
    const std::optional<QString> address = StartSessionBus(environment);
    if (!address) GTEST_SKIP() << "no session bus: dbus-daemon is missing or did not start";
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), *address);

    // Connected by address under a name of its own, so the desktop's real session bus is never
    // used.
    const QDBusConnection session = QDBusConnection::connectToBus(*address, QStringLiteral("session"));
    const QDBusMessage reply = Call(
        session, {QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus")},
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        GTEST_SKIP() << "the AT-SPI bus did not start: "
                     << reply.errorMessage().toStdString();
    }
    const QDBusConnection accessibility = QDBusConnection::connectToBus(
        reply.arguments().front().toString(), QStringLiteral("accessibility"));
    ASSERT_TRUE(accessibility.isConnected());

    // The registry starts on the first call; the window registers with it
    // only once it is there.
    const Node registry{QStringLiteral("org.a11y.atspi.Registry"),
                        QStringLiteral("/org/a11y/atspi/accessible/root")};
    const QDeadlineTimer registryDeadline(30000);
    QDBusMessage answer;
    // The comma expression sleeps only after a failed answer with time left, and its "true" then
    // lets the loop go round again.
    do {
        answer = Call(accessibility, registry, QStringLiteral("org.a11y.atspi.Accessible"),
                      QStringLiteral("GetChildren"));
    } while (answer.type() != QDBusMessage::ReplyMessage && !registryDeadline.hasExpired() &&
             (QThread::msleep(200), true));
    if (answer.type() != QDBusMessage::ReplyMessage) {
        GTEST_SKIP() << "the AT-SPI registry did not start: " << answer.errorMessage().toStdString();
    }

    // Overrides a platform set for the test run, such as "offscreen", which would keep the window
    // off the virtual display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    QProcess& window = started_.Start(QStringLiteral(VELLORAN_ACCESSIBILITY_CHILD), {}, environment);
    ASSERT_TRUE(window.waitForStarted(10000));

    // The window registers with the bus once it is up.
    std::vector<Seen> seen;
    const QDeadlineTimer deadline(60000);  // a first start builds the font caches
    // Captures seen by reference, so it searches the latest walk. Its iterators are good only
    // until seen is next cleared.
    const auto find = [&](const QString& name, const QString& role) {
        return std::find_if(seen.begin(), seen.end(), [&](const Seen& node) {
            return node.name == name && node.role == role;
        });
    };
    while (!deadline.hasExpired() && window.state() == QProcess::Running) {
        // Each round starts empty; otherwise objects from a half-built window would stay in the
        // list beside their newer copies.
        seen.clear();
        for (const Node& application : ChildrenOf(accessibility, registry)) {
            if (NameOf(accessibility, application) == QStringLiteral("Velloran")) {
                Walk(accessibility, application, 0, seen);
            }
        }
        // The log pane serves as the sign that the window is up. If it never appears, the loop
        // runs out and the checks below report what was found.
        if (find(QStringLiteral("Protokoll"), QStringLiteral("text")) != seen.end()) break;
        QThread::msleep(200);
    }
    std::string tree;
    for (const Seen& node : seen) tree += (node.name + " (" + node.role + "); ").toStdString();
    if (seen.empty()) tree = "nothing; the window said: " + window.readAllStandardError().toStdString();

    const std::pair<const char*, const char*> expected[] = {
        {"Velloran Ostervane", "frame"},
        {"Protokoll", "text"},
        {"Dateiname soll sein", "text"},
        {"Mindestlänge der Nummer", "text"},
        {"Öffnen und verarbeiten", "push button"},
        {"Letzte Zahl verarbeiten?", "check box"},
        {"Dateien umbenennen", "radio button"},
        {"UT-Cache umbenennen", "radio button"},
    };
    // EXPECT rather than ASSERT, so one run names every control that is missing. fromUtf8 is
    // needed for names such as "Öffnen und verarbeiten".
    for (const auto& [name, role] : expected) {
        EXPECT_NE(find(QString::fromUtf8(name), QString::fromUtf8(role)), seen.end())
            << name << " (" << role << ") not among: " << tree;
    }

    const auto pane = find(QStringLiteral("Protokoll"), QStringLiteral("text"));
    ASSERT_NE(pane, seen.end());
    // The range from 0 to -1 asks for the whole text, the end -1 standing for the last character.
    const QDBusMessage text = Call(accessibility, pane->node, QStringLiteral("org.a11y.atspi.Text"),
                                   QStringLiteral("GetText"), {0, -1});
    ASSERT_FALSE(text.arguments().isEmpty()) << text.errorMessage().toStdString();
    EXPECT_EQ(text.arguments().front().toString(), QStringLiteral("Zeile eins\nZeile zwei\n"));
}

}  // namespace
}  // namespace velloran

int main(int argc, char* argv[]) {
    // D-Bus and QProcess need an application object before the tests run. The one without a GUI
    // will do, as only the child process opens a window.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
