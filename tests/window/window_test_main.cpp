#include <gtest/gtest.h>

#include <QApplication>

#include "window/application_setup.h"

// The window tests need a QApplication; without a display they run on Qt's
// offscreen platform.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    velloran::SetUpApplication(application);
    return RUN_ALL_TESTS();
}
