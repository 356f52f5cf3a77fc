// What velloran-cli history prints for each kind of past run.
#include "cli/history.h"

#include <gtest/gtest.h>

#include "core/journal/journal_format.h"
#include "core/journal/journal_time.h"
#include "support/test_platform.h"

namespace velloran::cli {
namespace {

PastRun PastRunOf(std::size_t number, PlanKind mode, std::size_t renamed, RunEnd end, Undone undone,
                  bool kept = false, std::string_view program = journal::kFromCommandLine) {
    PastRun run;
    run.number = number;
    run.started = 1765810440;  // 2025-12-15 14:54:00 UTC
    run.program = std::string(program);
    run.mode = mode;
    run.place = number == 2 ? "/c/cache.ini" : "/f/Scans\n/";
    run.renamed = renamed;
    run.end = end;
    run.undone = undone;
    run.kept = kept;
    return run;
}

// Each run on a line with its number, moment, command (a window's marked),
// renamed files and state; a name's line break escaped, as the journal
// writes it, so that a run stays one line.
TEST(HistoryText, ListsEveryRunOnALineOfItsOwn) {
    const std::string when = LocalTimeDisplay(1765810440);
    const std::string text = HistoryText(
        {
            PastRunOf(1, PlanKind::RenameByNumber, 100000, RunEnd::Interrupted, Undone::No),
            PastRunOf(2, PlanKind::CacheRestore, 3, RunEnd::Finished, Undone::Wholly, false,
                      journal::kFromWindow),
            PastRunOf(3, PlanKind::Renumber, 12, RunEnd::Interrupted, Undone::Partly, true),
            PastRunOf(4, PlanKind::Renumber, 7, RunEnd::Running, Undone::No),
        },
        ".");
    // On Windows a path with an escape stands in quotes (shown_path.h).
    const std::string scans = test::OnWindows() ? "\"/f/Scans\\x0A/\"" : "/f/Scans\\x0A/";
    EXPECT_EQ(text,
              " Nr.  Beginn               Befehl      Dateien  Zustand                   Ordner\n"
              "   1  " +
                  when + "  rename      100.000  unterbrochen              " + scans +
                  "\n"
                  "   2  " +
                  when +
                  "  cache*            3  rückgängig gemacht        /c/cache.ini\n"
                  "   3  " +
                  when +
                  "  renumber         12  unterbrochen, belassen, teils rückgängig gemacht  " +
                  scans +
                  "\n"
                  "   4  " +
                  when + "  renumber          7  läuft                     " + scans +
                  "\n"
                  "* im Fenster\n");
    EXPECT_EQ(HistoryText({}, "."), "Noch keine Läufe aufgezeichnet\n");
}

}  // namespace
}  // namespace velloran::cli
