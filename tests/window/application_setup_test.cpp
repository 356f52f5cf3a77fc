#include "window/application_setup.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "support/test_language.h"
#include "window/form_parts.h"
#include "window_fixture.h"

namespace velloran {
namespace {

// The tests' main sets the application up as the program does. Under a
// file-size limit a write beyond it must fail as a short write does, not
// end the program half-way through rewriting an index.
TEST(SetUpApplication, LeavesTheFileSizeSignalIgnored) {
    struct sigaction action {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
}

// Run by ctest under de_DE.UTF-8 and under en_US.UTF-8: the window speaks
// the session's language, and Qt's own dialogs and boxes with it, German
// through Qt's translations, English without.
class SystemLanguage : public test::WindowFixture {};

TEST_F(SystemLanguage, TheWindowAndQtsOwnDialogsFollowTheSessionsLocale) {
    const char* expected = std::getenv(test::kSystemLanguageVariable);
    if (expected == nullptr)
        GTEST_SKIP() << "runs under a session's locale (ctest: de_DE., en_US.)";
    const bool english = std::string_view(expected) == "English";

    EXPECT_EQ(form_.grpnorm->title(),
              english ? QStringLiteral("Rename") : QStringLiteral("Umbenennen"));
    EXPECT_EQ(test::MenuBar(form_)->actions().front()->text(),
              english ? QStringLiteral("&Edit") : QStringLiteral("&Bearbeiten"));
    const QDialogButtonBox qtsOwn(QDialogButtonBox::Cancel);
    EXPECT_EQ(qtsOwn.button(QDialogButtonBox::Cancel)->text(),
              english ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"));
}

}  // namespace
}  // namespace velloran
