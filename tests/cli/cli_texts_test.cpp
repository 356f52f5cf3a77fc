#include "cli/cli_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/cli_test_helpers.h"
#include "support/catalogue_checks.h"
#include "support/test_language.h"

namespace velloran::cli {
namespace {

// The English table is the German one's twin (catalogue_checks.h); chosen,
// English reaches the text of a signal's handler too, and German comes
// back with it.
TEST(CliTexts, EveryNameHasATextOfItsOwnInBothLanguagesWithTheSamePlaceholders) {
    test::ExpectEveryNameInBothLanguages(kCliTextCount, [](Language language, std::size_t at) {
        return TextIn(language, static_cast<CliText>(at));
    });
    {
        const test::ChosenLanguage english(Language::English);
        EXPECT_EQ(TextOf(CliText::WrongUse, {TextOf(CliText::NoCommand)}),
                  "No command given (help: velloran-cli --help)");
        EXPECT_EQ(StaticTextOf(CliText::InterruptedBeforeRenames),
                  "velloran-cli: Cancelled, nothing was renamed.\n");
    }
    EXPECT_EQ(TextOf(CliText::NoCommand), "Kein Befehl angegeben");
}

// Run by ctest under de_DE.UTF-8 and under en_US.UTF-8 (on Windows: the
// user's language as Wine takes it from the locale): the real program
// speaks the session's language in its help, its messages (its own and the
// core's) and its closing line, while the log lines and the dry run's first
// fields, which scripts read, are the same in both.
TEST(SystemLanguage, TheCommandLineFollowsTheSessionsLocale) {
    const char* expected = std::getenv(test::kSystemLanguageVariable);
    if (expected == nullptr)
        GTEST_SKIP() << "runs under a session's locale (ctest: de_DE., en_US.)";
    const bool english = std::string_view(expected) == "English";
    const Language language = english ? Language::English : Language::German;

    const test::ProgramRun help = test::RunCli({"--help"});
    const std::string_view helpText = TextIn(language, CliText::Help);
    const std::size_t folder = helpText.find("%1");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with(helpText.substr(0, folder))) << help.out;
    EXPECT_TRUE(help.out.ends_with(helpText.substr(folder + 2))) << help.out;

    const test::ProgramRun wrong = test::RunCli({"frob"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err, english
                             ? "velloran-cli: Unknown command 'frob' (help: velloran-cli --help)\n"
                             : "velloran-cli: Unbekannter Befehl 'frob' (Hilfe: velloran-cli "
                               "--help)\n");

    const test::TempFolder files;
    files.AddFile("img7.jpg");
    files.AddFile("img0007.jpg");
    files.AddFile("img3.jpg");
    const test::ProgramRun dryRun = test::RunCli({"rename", "-n", "img7.jpg"}, "", files.Path());
    EXPECT_EQ(dryRun.out, english ? "abgelehnt\timg7.jpg\timg0007.jpg\tthe name is taken\n"
                                  : "abgelehnt\timg7.jpg\timg0007.jpg\tder Name ist belegt\n");

    const test::ProgramRun run =
        test::RunCli({"rename", "-v", "img7.jpg", "img3.jpg"}, "", files.Path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "img7.jpg\ncouldnt be renamed to\nimg0007.jpg\nimg3.jpg\n===> img0003.jpg\n");
    EXPECT_EQ(run.err, english ? "velloran-cli: img7.jpg: the name is taken.\n"
                                 "1 renamed, 1 not renamed\n"
                               : "velloran-cli: img7.jpg: der Name ist belegt.\n"
                                 "1 umbenannt, 1 nicht umbenannt\n");
}

}  // namespace
}  // namespace velloran::cli
