#include "window/settings_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "support/test_platform.h"

namespace velloran {
namespace {

// The options live in the user's settings file, and the README names that
// very file.
TEST(SettingsFile, TheUsersFileIsTheOneTheReadmeNames) {
    QTemporaryDir config;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString path = SettingsFile().Path();
    qputenv("XDG_CONFIG_HOME", before);

    EXPECT_EQ(path, config.filePath(QStringLiteral("Velloran/Velloran.ini")));
    std::string readme;
    ASSERT_TRUE(test::ReadWholeFile(VELLORAN_SOURCE_DIR "/README.md", readme));
    EXPECT_NE(readme.find("~/.config/Velloran/Velloran.ini"), std::string::npos);
    EXPECT_EQ(readme.find("Velloran.conf"), std::string::npos);
}

}  // namespace
}  // namespace velloran
