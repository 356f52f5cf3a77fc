// Reading a journal of any version, also one that a crash cut off or that
// damage changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/errors.h"
#include "core/journal/journal_record.h"
#include "core/journal/run_journal.h"
#include "core/text/name_escape.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using namespace std::string_literals;
using test::TempFolder;

// Checks what ParseJournal makes of journal text passed in as strings, with no file on disk.
// Folder builds an absolute path for the system at hand and Written escapes it, so the same cases
// hold on Windows and elsewhere. KnownOf gathers the state of each rename in list order, so that
// one comparison covers them all. A tail that is cut off is reported in the record that comes
// back, while a fault in a whole line throws RunError.
std::vector<RenameKnown> KnownOf(const JournalRecord& journal) {
    std::vector<RenameKnown> known;
    for (const JournalRename& rename : journal.renames) known.push_back(rename.known);
    return known;
}

// An absolute folder of this system, "/name/" or "C:\\name\\".
std::string Folder(const std::string& name) {
    // The separator at the end is needed: a folder line without it is refused, and so is a path
    // that is not absolute, such as 'g/'.
    return test::OnWindows() ? "C:\\" + name + "\\" : "/" + name + "/";
}

// The same as a journal writes it.
std::string Written(const std::string& path) {
    // Backslashes of a Windows path would otherwise be read as the start of an escape, and the tab
    // in "d\te" would split the field in two.
    return EscapeName(path);
}

// Maybe is a version 2 rename from a whole batch that nothing marks as not done: it was announced,
// but the journal alone cannot tell whether it happened.
constexpr auto kMaybe = RenameKnown::Maybe;
constexpr auto kDone = RenameKnown::Done;
constexpr auto kNotDone = RenameKnown::NotDone;

// A cache run of three renames is followed by an undo with a fourth, and the numbers run on across
// both. An escape takes just two hex digits, so 'a\x0A1' is an a, a line feed and a 1.
TEST(ParseJournal, ReadsEveryKindOfLine) {
    const JournalRecord journal = ParseJournal(
        "velloran-journal\t2\nstarted\t2026-12-15T14:54:00Z\tcli\ncommand\tcache\nindex\t" +
            Written(Folder("c") + "cache.ini") + "\nfolder\t1\t" + Written(Folder("c")) +
            "\nfolder\t2\t" + Written(Folder("d\te")) +
            "\nbatch\t3\n"
            "rename\t1\t1\ta\\x0A1\t.velloran-cycle-1.tmp\nrename\t2\t2\tb\\x092\tb\xFF\n"
            "rename\t3\t1\tx\ty\nnot-done\t2\t2\nremoved\t9\tK=v\\x0D\\x0A\nremoved\t20\tL=w\n"
            "index-written\t9\t0123456789abcdef\nend\t1\t1\nundo\t2026-12-16T08:00:00Z\twindow\n"
            "batch\t1\nrename\t4\t1\t.velloran-cycle-1.tmp\ta\\x0A1\nline-back\t20\n"
            "index-written\t13\tfedcba9876543210\nundo-end\t0\t1\nkept\t2026-12-16T09:00:00Z\n",
        "j");
    EXPECT_EQ(journal.version, "2");
    EXPECT_EQ(journal.started, "2026-12-15T14:54:00Z");
    EXPECT_EQ(journal.program, "cli");
    EXPECT_EQ(journal.mode, PlanKind::CacheRestore);
    EXPECT_EQ(journal.indexPath, Folder("c") + "cache.ini");
    EXPECT_EQ(journal.folders, (std::vector<std::string>{Folder("c"), Folder("d\te")}));
    ASSERT_EQ(journal.renames.size(), 4u);
    // Run and undo share one list: the first three renames are the run's own, the one at index 3
    // belongs to the undo.
    EXPECT_EQ(journal.runRenames, 3u);
    EXPECT_EQ(journal.renames[0].from, "a\n1");
    // Folders count from 1 in the text but from 0 in the record, so folder 2 becomes index 1.
    EXPECT_EQ(journal.renames[1].folder, 1u);
    EXPECT_EQ(journal.renames[1].from, "b\t2");
    EXPECT_EQ(journal.renames[1].to, "b\xFF");
    // 'not-done 2 2' is a first number and a count, so it marks renames 2 and 3; read as a range
    // it would leave 3 as Maybe.
    EXPECT_EQ(KnownOf(journal), (std::vector<RenameKnown>{kMaybe, kNotDone, kNotDone, kMaybe}));
    ASSERT_EQ(journal.removed.size(), 2u);
    EXPECT_EQ(journal.removed[0].bytes, "K=v\r\n");
    // 'line-back 20' names the removed line by its offset 20; the record holds its index in
    // removed, which is 1.
    EXPECT_EQ(journal.linesBack, std::vector<std::size_t>{1});
    ASSERT_EQ(journal.indexWrites.size(), 2u);
    // An index write carries the number of lines back by then: 0 for the run's own, 1 for the
    // undo's, which comes after its line-back entry.
    EXPECT_EQ(journal.indexWrites[0].linesBack, 0u);
    EXPECT_EQ(journal.indexWrites[1].linesBack, 1u);
    EXPECT_EQ(journal.endStatus, 1);
    EXPECT_EQ(journal.renamed, 1u);
    ASSERT_EQ(journal.undos.size(), 1u);
    EXPECT_EQ(journal.undos[0].program, "window");
    EXPECT_EQ(journal.undos[0].status, 0);
    EXPECT_TRUE(journal.kept);
    EXPECT_FALSE(journal.cutOff);
    EXPECT_EQ(journal.nextNumber, 5u);
}

// Version 1 wrote a rename once it was done, and marked an undo's reversal
// of it: that reversal is a rename done, numbered on.
TEST(ParseJournal, ReadsVersionOneAsRenamesDone) {
    const JournalRecord journal =
        ParseJournal("velloran-journal\t1\ncommand\trename\nfolder\t1\t" + Written(Folder("f")) +
                         "\nrename\t1\t1\ta1\ta0001\n"
                         "rename\t2\t1\tb1\tb0001\nend\t0\nundone\t2\n",
                     "j");
    ASSERT_EQ(journal.renames.size(), 3u);
    EXPECT_EQ(KnownOf(journal), (std::vector<RenameKnown>{kDone, kDone, kDone}));
    EXPECT_EQ(journal.runRenames, 2u);
    // This 'end' line gives a status and no count, yet the number is known: the run's two renames,
    // without the reversal.
    EXPECT_EQ(journal.renamed, 2u);
    // 'undone 2' turns into rename 3 with the names of rename 2 swapped, which makes 4 the next
    // free number.
    EXPECT_EQ(journal.renames[2].number, 3u);
    EXPECT_EQ(journal.renames[2].from, "b0001");
    EXPECT_EQ(journal.renames[2].to, "b1");
    EXPECT_EQ(journal.nextNumber, 4u);
}

// A crash or a full disk cuts the last line: the journal holds good up to
// the line before. Renames of a batch that is not whole were never begun
// (J3).
TEST(ParseJournal, ReadsACutOffJournalUpToItsLastWholeLine) {
    const std::string whole =
        "velloran-journal\t2\nstarted\t2026-12-15T14:54:00Z\tcli\ncommand\trename\nfolder\t1\t" +
        Written(Folder("f")) +
        "\nbatch\t2\nrename\t1\t1\ta1\ta0001\nrename\t2\t1\tb1\tb0001\n"
        "batch\t3\nrename\t3\t1\tc1\tc0001\n";
    // The added line has all its fields but no line break, and 'd0' may be only the start of a
    // name, so it must not count as a rename.
    const JournalRecord journal = ParseJournal(whole + "rename\t4\t1\td1\td0", "j");
    EXPECT_TRUE(journal.cutOff);
    EXPECT_EQ(journal.wholeLength, whole.size());
    // 'batch 3' announces three renames and only number 3 is whole, so that one was never begun;
    // 'batch 2' has both of its own and they stay Maybe.
    EXPECT_EQ(KnownOf(journal), (std::vector<RenameKnown>{kMaybe, kMaybe, kNotDone}));
    EXPECT_FALSE(journal.endStatus);
}

// A line that no journal of ours writes ends what is read: the record
// holds what stands before it, and says where and why.
TEST(ParseJournal, NamesTheLineOfAFault) {
    const std::string head =
        "velloran-journal\t2\ncommand\trename\nfolder\t1\t" + Written(Folder("f")) + "\n";
    const std::string g = Written(Folder("g"));
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"velloran-journal\t4\ncommand\trename\n",
         "Journal j, Zeile 1: die Version 4 ist unbekannt"},
        {"a1\tb1\n", "Journal j, Zeile 1: kein Journal von Velloran"},
        {head + "rename\t1\t1\ta\n", "Journal j, Zeile 4: falsche Zahl von Feldern"},
        {head + "rename\tx\t1\ta\tb\n", "Journal j, Zeile 4: 'x' ist keine Zahl"},
        {head + "rename\t1\t1\t..\tb\n", "Journal j, Zeile 4: '..' ist kein bloßer Dateiname"},
        {head + "rename\t1\t1\ta/b\tb\n", "Journal j, Zeile 4: 'a/b' ist kein bloßer Dateiname"},
        {head + "rename\t1\t1\ta\\x00\tb\n",
         "Journal j, Zeile 4: 'a\\x00' ist kein bloßer Dateiname"},
        {head + "rename\t1\t1\ta\\q\tb\n",
         "Journal j, Zeile 4: ein \\ steht vor keinem \\\\ und keinem \\xHH"},
        {head + "rename\t1\t2\ta\tb\n", "Journal j, Zeile 4: ein unbekannter Ordner"},
        {head + "rename\t2\t1\ta\tb\nrename\t2\t1\tc\td\n",
         "Journal j, Zeile 5: die Umbenennungen sind nicht aufsteigend nummeriert"},
        {head + "not-done\t1\t1\n", "Journal j, Zeile 4: keine Umbenennung hat die Nummer 1"},
        {head + "folder\t3\t" + g + "\n",
         "Journal j, Zeile 4: die Ordner sind nicht der Reihe nach nummeriert"},
        {head + "folder\t2\t" + Written(Folder("g").substr(0, Folder("g").size() - 1)) + "\n",
         "Journal j, Zeile 4: ein Ordner endet mit dem Trenner"},
        {head + "folder\t2\tg/\n", "Journal j, Zeile 4: 'g/' ist kein absoluter Pfad"},
        {head + "folder\t2\t" + g + "\tfs:1f\n", "Journal j, Zeile 4: falsche Zahl von Feldern"},
        {head + "removed\t0\tx\n", "Journal j, Zeile 4: eine Indexzeile ohne Index"},
        {head + "command\tcache\n", "Journal j, Zeile 4: ein zweiter Befehl"},
        {head + "shift\t1\n", "Journal j, Zeile 4: unbekannter Eintrag 'shift'"},
        {head + "undone\t1\n", "Journal j, Zeile 4: unbekannter Eintrag 'undone'"},
    };
    for (const auto& c : cases) {
        const JournalRecord journal = ParseJournal(c.text, "j");
        ASSERT_TRUE(journal.damage) << c.message;
        EXPECT_EQ("Journal j, Zeile " + std::to_string(journal.damage->line) + ": " +
                      journal.damage->what,
                  c.message);
    }
}

// A folder's file system identity is written where there is one, and
// read back; one that is no identity is damage.
TEST(ParseJournal, ReadsTheFileSystemIdentityOfAFolder) {
    TempFolder folder;
    const std::string path = folder / "j.journal";
    {
        JournalHead head{PlanKind::RenameByNumber, "cli", {}, {Folder("f"), Folder("g")}};
        head.volumes = {0xadbacefb6068f9d2, std::nullopt};
        const std::unique_ptr<RunJournal> journal = RunJournal::Create(path, head, SystemFileSystem());
        journal->End(0, 0);
    }
    std::string text;
    ASSERT_TRUE(test::ReadWholeFile(path, text));
    const JournalRecord journal = ParseJournal(text, "j");
    EXPECT_FALSE(journal.damage);
    EXPECT_EQ(journal.volumes,
              (std::vector<std::optional<std::uint64_t>>{0xadbacefb6068f9d2, std::nullopt}));

    const std::size_t at = text.find("fs:adbacefb6068f9d2");
    ASSERT_NE(at, std::string::npos);
    const std::size_t start = text.rfind('\n', at) + 1;
    const std::string line = text.substr(start, text.find('\t', at) - start);
    std::string changed = line;
    changed.replace(changed.find("fs:"), 3, "fx:");
    text.replace(start, line.size() + 10, changed + "\t" + LineChecksum(changed));
    const JournalRecord damaged = ParseJournal(text, "j");
    ASSERT_TRUE(damaged.damage);
    EXPECT_EQ(damaged.damage->what, "'fx:adbacefb6068f9d2' ist keine Kennung eines Datenträgers");
}

// A journal of this version carries a checksum on every line: a line whose
// bytes changed is found. Before lines that pass, it is damage, and what
// stands before it is read; at the end, where only lines that fail follow,
// it is the tail a crash left (a power failure that wrote part of the last
// lines), and left out (J3 and J7).
TEST(ParseJournal, FindsAChangedLineByItsChecksum) {
    TempFolder folder;
    const std::string path = folder / "run";
    {
        const std::unique_ptr<RunJournal> journal = RunJournal::Create(
            path, {PlanKind::RenameByNumber, "cli", {}, {Folder("f")}}, SystemFileSystem());
        journal->UseFolders({1}, 1);
        journal->Announce(0, {{0, "a1", "a0001"}, {0, "b1", "b0001"}, {0, "c1", "c0001"}});
        journal->End(0, 3);
    }
    std::string text;
    ASSERT_TRUE(test::ReadWholeFile(path, text));
    ASSERT_TRUE(ParseJournal(text, "j").readable);
    ASSERT_FALSE(ParseJournal(text, "j").damage);
    const std::size_t secondRename = text.find("b0001");
    const std::size_t end = text.find("\nend\t") + 1;

    std::string changed = text;
    changed[secondRename] = 'x';
    const JournalRecord damaged = ParseJournal(changed, "j");
    ASSERT_TRUE(damaged.damage);
    EXPECT_EQ(damaged.damage->what, "die Prüfsumme stimmt nicht");
    EXPECT_EQ(damaged.damage->offset, text.rfind('\n', secondRename) + 1);
    EXPECT_EQ(damaged.renames.size(), 1u) << "what stands before it";
    EXPECT_FALSE(damaged.endStatus);

    std::string torn = text;
    torn.replace(end, 3, "\0\0\0");
    const JournalRecord cut = ParseJournal(torn, "j");
    EXPECT_FALSE(cut.damage);
    EXPECT_TRUE(cut.cutOff);
    EXPECT_EQ(cut.wholeLength, end);
    EXPECT_EQ(cut.renames.size(), 3u);
}

}  // namespace
}  // namespace velloran
