#include <gtest/gtest.h>

#include <QApplication>

#include "support/temp_folder.h"
#include "window/application_setup.h"

// The window tests need a QApplication; without a display they run on Qt's
// offscreen platform. The windows' runs are journaled in a state folder of
// the test's own, never in the user's.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const velloran::test::TempFolder stateHome;
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(stateHome.Path()));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    velloran::SetUpApplication(application);
    return RUN_ALL_TESTS();
}
