// Reading a journal, and putting a cache run's lines back into its index.
#include <gtest/gtest.h>

#include <string>

#include "cli/journal_reader.h"
#include "cli/journal_writer.h"
#include "cli/undo.h"
#include "core/run/run_error.h"

namespace velloran::cli {
namespace {

using namespace std::string_literals;

// One sample journal holds every kind of line, so the checks below also show how text fields turn
// into stored values.
TEST(ParseJournal, ReadsEveryKindOfLine) {
    // A doubled backslash in these literals puts a single one into the journal, so the parser
    // meets the escape \x0A as four characters and must decode it; \xFF is a raw byte and has to
    // come through unchanged.
    const Journal journal = ParseJournal(
        "velloran-journal\t1\ncommand\tcache\nindex\t/c/cache.ini\nfolder\t1\t/c/\n"
        "folder\t2\t/d\\x09e/\nrename\t1\t1\ta\\x0A1\t.velloran-cycle-1.tmp\n"
        "rename\t4\t2\tb\\\\2\tb\xFF\nremoved\t9\tK=v\\x0D\\x0A\nremoved\t20\tL=w\n"
        "index-written\t9\t0123456789abcdef\nend\t1\nundone\t4\nindex-restored\n",
        "j");
    EXPECT_EQ(journal.command, "cache");
    EXPECT_EQ(journal.indexPath, "/c/cache.ini");
    EXPECT_EQ(journal.folders, (std::vector<std::string>{"/c/", "/d\te/"}));
    ASSERT_EQ(journal.renames.size(), 2u);
    EXPECT_EQ(journal.renames[0].from, "a\n1");
    // Rename numbers may leave gaps: 4 follows 1 here, so a number is not a position in the list.
    EXPECT_EQ(journal.renames[1].number, 4u);
    // The journal counts folders from 1, the field from 0: folder 2 is folders[1].
    EXPECT_EQ(journal.renames[1].folder, 1u);
    EXPECT_EQ(journal.renames[1].from, "b\\2");
    EXPECT_EQ(journal.renames[1].to, "b\xFF");
    ASSERT_EQ(journal.removed.size(), 2u);
    EXPECT_EQ(journal.removed[0].bytes, "K=v\r\n");
    EXPECT_EQ(journal.indexSize, 9u);
    // Holds the rename's number from the journal, not its index in renames.
    EXPECT_EQ(journal.undone, std::set<std::size_t>{4});
    EXPECT_TRUE(journal.indexRestored);
}

TEST(ParseJournal, NamesTheLineOfAFault) {
    const std::string head = "velloran-journal\t1\ncommand\trename\nfolder\t1\t/f/\n";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"velloran-journal\t2\ncommand\trename\n",
         "Journal j, Zeile 1: die Version 2 ist unbekannt"},
        {head + "rename\t1\t1\ta\n", "Journal j, Zeile 4: falsche Zahl von Feldern"},
        {head + "rename\tx\t1\ta\tb\n", "Journal j, Zeile 4: 'x' ist keine Zahl"},
        {head + "rename\t1\t1\t..\tb\n", "Journal j, Zeile 4: '..' ist kein bloßer Dateiname"},
        {head + "rename\t1\t1\ta\\x00\tb\n",
         "Journal j, Zeile 4: 'a\\x00' ist kein bloßer Dateiname"},
        {head + "folder\t3\t/g/\n",
         "Journal j, Zeile 4: die Ordner sind nicht der Reihe nach nummeriert"},
        {head + "folder\t2\t/g\n", "Journal j, Zeile 4: ein Ordner endet mit dem Trenner"},
        {head + "removed\t0\tx\n", "Journal j, Zeile 4: eine Indexzeile ohne Index"},
        {head + "command\tcache\n", "Journal j, Zeile 4: ein zweiter Befehl"},
        {"velloran-journal\t1\nfolder\t1\t/f/\n", "Journal j, Zeile 2: der Befehl fehlt"},
    };
    for (const auto& c : cases) {
        try {
            ParseJournal(c.text, "j");
            // Reached only when the parser accepts the faulty text; an exception of another type
            // leaves the loop and fails the test.
            ADD_FAILURE() << c.message;
        } catch (const RunError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// The index "H\r\nA\r\nB\r\nC" less A and C, as a cache run leaves it.
Journal RemovedAandC() {
    Journal journal;
    // Offsets count bytes in the index before the removal: H, CR and LF fill 0 to 2, so A starts
    // at 3, B at 6 and C at 9.
    journal.removed = {{3, "A\r\n"}, {9, "C"}};
    // Size and hash describe the index after the removal, the six bytes of the H and B lines.
    journal.indexSize = 6;
    journal.indexHash = TextHash("H\r\nB\r\n");
    return journal;
}

TEST(RestoredIndex, PutsTheLinesBackWhereTheyStoodInAnIndexLeftAsItWas) {
    // Putting A back at 3 makes the text nine bytes long, which is just where C then belongs; C
    // had no line break and gets none.
    EXPECT_EQ(RestoredIndex("H\r\nB\r\n", RemovedAandC()), "H\r\nA\r\nB\r\nC");
}

TEST(RestoredIndex, AppendsTheMissingLinesToAChangedIndex) {
    // None of the three texts below is the six bytes the journal recorded, so its offsets no
    // longer hold for them.
    const Journal journal = RemovedAandC();
    // A line added: the lines go at the end, after a break of the index's kind.
    EXPECT_EQ(RestoredIndex("H\nB\nN", journal), "H\nB\nN\nA\r\nC");
    // A line still there is not added twice.
    EXPECT_EQ(RestoredIndex("H\r\nA\r\nB\r\n", journal), "H\r\nA\r\nB\r\nC");
    // Behind a zero byte the game reads nothing: the lines go before it.
    EXPECT_EQ(RestoredIndex("H\r\nB\r\n\0junk"s, journal), "H\r\nB\r\nA\r\nC\0junk"s);
}

}  // namespace
}  // namespace velloran::cli
