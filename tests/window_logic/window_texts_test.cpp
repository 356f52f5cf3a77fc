#include "window_logic/window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_language.h"
#include "window_logic/form_layout.h"
#include "window_logic/row_state.h"
#include "window_logic/run_summary.h"
#include "window_logic/window_view.h"

namespace velloran {
namespace {

using test::ChosenLanguage;

// A second language is the first's table once more: every name has a text
// in both, with the parts the caller fills in and the letter Alt goes with.
TEST(WindowTexts, EveryNameHasATextInBothLanguagesWithTheSamePlaceholdersAndMnemonic) {
    for (std::size_t at = 0; at < kUiTextCount; ++at) {
        const auto id = static_cast<UiText>(at);
        const std::string_view german = TextIn(Language::German, id);
        const std::string_view english = TextIn(Language::English, id);
        SCOPED_TRACE("text " + std::to_string(at) + ": " + std::string(german));
        EXPECT_FALSE(german.empty());
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(test::Placeholders(english), test::Placeholders(german));
        EXPECT_EQ(std::count(english.begin(), english.end(), '&'),
                  std::count(german.begin(), german.end(), '&'));
    }
}

// Chosen once, a language holds for every word of the window, the form's
// captions and the counts' plurals as well; German comes back with it.
TEST(WindowTexts, EnglishReachesTheFormTheCountsAndTheSummaries) {
    {
        const ChosenLanguage english(Language::English);
        EXPECT_EQ(FormControl("grpnorm").text, "Rename");
        EXPECT_EQ(AccessibleName("txtnewpre"), "File name shall be");
        EXPECT_EQ(PlainTextOf(UiText::UndoLast), "Undo the last run");
        EXPECT_EQ(TextOf(UiText::PreviewTitle, {ItemText(kCacheItem)}),
                  "Preview: Rename the UT cache");
        EXPECT_EQ(FilesText(1, ","), "1 file");
        EXPECT_EQ(ProgressText(1234, 100000, ","), "1,234 of 100,000 files");

        StateCounts counts;
        counts.files = 3;
        counts.rename = 1;
        counts.missing = 2;
        EXPECT_EQ(CountsText(counts, ","), "3 files: 1 will be renamed, 2 missing.");

        RunCounts summary;
        summary.total = 1001;
        summary.renamed = 1000;
        summary.untouched = 1;
        EXPECT_EQ(SummaryLines(summary, RunEnding::Cancelled, ","),
                  (std::vector<std::string>{"Cancelled: 1,000 files renamed, 0 not renamed; 1 of "
                                            "1,001 files was left untouched."}));
    }
    EXPECT_EQ(FormControl("grpnorm").text, "Umbenennen");
    EXPECT_EQ(FilesText(1, "."), "1 Datei");
}

// Run by ctest under de_DE.UTF-8 and under en_US.UTF-8 (on Windows: the
// user's language of the system's texts, as Wine takes it from the locale):
// the system's language, read once at the first text, is the window's.
TEST(SystemLanguage, TheWindowsTextsFollowTheSessionsLocale) {
    const char* expected = std::getenv(test::kSystemLanguageVariable);
    if (expected == nullptr)
        GTEST_SKIP() << "runs under a session's locale (ctest: de_DE., en_US.)";
    const bool english = std::string_view(expected) == "English";

    EXPECT_EQ(UserLanguage(), english ? Language::English : Language::German);
    EXPECT_EQ(FormControl("RadioGroup1").text, english ? "What shall it do?" : "Was soll er tun?");
    EXPECT_EQ(FilesText(2, "."), english ? "2 files" : "2 Dateien");
}

}  // namespace
}  // namespace velloran
