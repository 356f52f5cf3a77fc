/*
 * Checks how argument words become a CommandLine and how a list of paths is cut into entries, by
 * direct calls that never start the program. ParseCommandLine gets the words from the command on
 * and either returns the command, settings, flags and operands or throws. The accepting tests
 * compare single fields of the result, while RefusesWrongUse compares whole messages, some of them
 * put together by OptionForValue. Those messages are expected in German, so the checks hold only
 * while German is the language in use.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/input.h"
#include "cli/output.h"
#include "core/os/folders.h"
#include "core/text/number_locator.h"

namespace velloran::cli {
namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

TEST(ParseCommandLine, ReadsOptionsAndOperandsInAnyOrderUpToTheDoubleDash) {
    // One line mixes the forms on purpose: a value in the next word (--prefix -x), a value after
    // "=", two short options in one word (-n0 sets dryRun and zeroSeparated), and operands between
    // options. The -0 is accepted only because --files-from is there too.
    const CommandLine line =
        ParseCommandLine({"rename", "a1", "--prefix", "-x", "--min-length=  $10", "-n0",
                          "--files-from=-", "b2", "--last", "--", "--last", "-n"});
    EXPECT_EQ(line.command, Command::Rename);
    EXPECT_EQ(line.settings.newPrefix, "-x");
    // "  $10" is read as hexadecimal after its leading blanks: 1 * 16 + 0 = 16.
    EXPECT_EQ(line.settings.minLength, 16);
    EXPECT_TRUE(line.settings.useLastNumber);
    EXPECT_TRUE(line.dryRun);
    EXPECT_TRUE(line.zeroSeparated);
    EXPECT_EQ(line.filesFrom, "-");
    // The first --last set the flag; the one after "--" is an operand, as is -n. The parentheses
    // keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(line.operands, (Strings{"a1", "b2", "--last", "-n"}));
}

TEST(ParseCommandLine, KeepsTheDefaultsAndTakesALoneDashAsAFile) {
    // "--prefix=" gives an empty value, which differs from a --prefix with no word after it; that
    // one is refused.
    const CommandLine line = ParseCommandLine({"renumber", "-", "--prefix="});
    EXPECT_EQ(line.command, Command::Renumber);
    EXPECT_EQ(line.settings.newPrefix, "");
    EXPECT_EQ(line.settings.minLength, 4);
    EXPECT_FALSE(line.settings.useLastNumber);
    EXPECT_EQ(line.operands, Strings{"-"});

    EXPECT_EQ(ParseCommandLine({"cache", "--journal", "j", "cache.ini"}).journal, "j");
    EXPECT_EQ(ParseCommandLine({"undo", "j"}).operands, Strings{"j"});
    EXPECT_EQ(ParseCommandLine({"undo"}).operands, Strings{});
    EXPECT_EQ(ParseCommandLine({"history"}).command, Command::History);
    EXPECT_TRUE(ParseCommandLine({"rename", "--no-journal", "a1"}).noJournal);
    EXPECT_TRUE(ParseCommandLine({"cache", "--all-or-nothing", "c.ini"}).allOrNothing);
    // Help wins over the rest of the line: --bogus after it raises no error.
    EXPECT_EQ(ParseCommandLine({"undo", "j", "--help", "--bogus"}).command, Command::Help);
    // Stands where the command is due, a place where --prefix is refused.
    EXPECT_EQ(ParseCommandLine({"--version"}).command, Command::Version);
}

// The message for one of our options where the option's value is due.
std::string OptionForValue(const std::string& option, const std::string& word) {
    // Leaves out the closing help hint, which RefusesWrongUse appends to every message. For
    // --prefix and -n the advice ends in "--prefix=-n", a form the parser accepts.
    return "Nach " + option + " steht die Option " + word +
           " statt eines Wertes; ist sie als Wert gemeint, schreiben Sie " + option + "=" + word;
}

TEST(ParseCommandLine, RefusesWrongUse) {
    const struct {
        Strings arguments;
        std::string message;
    } cases[] = {
        {{"rename"}, "Keine Datei angegeben"},
        {{"move", "a1"}, "Unbekannter Befehl 'move'"},
        {{"--prefix", "x", "rename", "a1"}, "Zuerst kommt der Befehl, nicht '--prefix'"},
        {{"rename", "a1", "--prefix"}, "Die Option --prefix braucht einen Wert"},
        {{"rename", "a1", "--last=yes"}, "Die Option --last nimmt keinen Wert"},
        {{"rename", "a1", "-x"}, "Unbekannte Option '-x'"},
        {{"rename", "a1", "--pre", "x"}, "Unbekannte Option '--pre'"},
        {{"undo", "-n", "j"}, "Die Option -n gilt nicht für undo"},
        {{"cache", "--last", "cache.ini"}, "Die Option --last gilt nicht für cache"},
        {{"cache", "a.ini", "b.ini"}, "cache braucht genau eine Indexdatei"},
        {{"undo", "1", "2"}, "undo nimmt höchstens einen Lauf"},
        {{"history", "1"}, "history nimmt keine Operanden"},
        {{"history", "--journal", "j"}, "Die Option --journal gilt nicht für history"},
        {{"rename", "--journal", "j", "--no-journal", "a1"},
         "--journal und --no-journal schließen einander aus"},
        {{"rename", "--all-or-nothing", "--no-journal", "a1"},
         "Alles oder nichts (--all-or-nothing) nimmt Umbenennungen aus dem Journal zurück und "
         "geht nicht mit --no-journal"},
        {{"rename", "-0", "a1"}, "Die Option -0 gilt nur für die Liste von --files-from"},
        {{"rename", "-n", "--journal", "j", "a1"},
         "Ein Probelauf (--dry-run) benennt nichts um und führt kein Journal"},
        // A forgotten value must not swallow the next option.
        {{"rename", "--prefix", "-n", "a1"}, OptionForValue("--prefix", "-n")},
        {{"rename", "--journal", "--dry-run", "a1"}, OptionForValue("--journal", "--dry-run")},
        {{"rename", "--files-from", "-0", "a1"}, OptionForValue("--files-from", "-0")},
        {{"rename", "--min-length", "--", "a1"}, OptionForValue("--min-length", "--")},
    };
    for (const auto& c : cases) {
        try {
            ParseCommandLine(c.arguments);
            // Reached only if the line was accepted; without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), c.message + " (Hilfe: velloran-cli --help)");
        }
    }
}

// A value that only looks like an option is a value: the word is none of
// ours, or it stands after "=".
TEST(ParseCommandLine, TakesAnOptionsValueThatIsNoneOfOurOptions) {
    EXPECT_EQ(ParseCommandLine({"rename", "--prefix", "-x", "a1"}).settings.newPrefix, "-x");
    EXPECT_EQ(ParseCommandLine({"rename", "--prefix", "-", "a1"}).settings.newPrefix, "-");
    EXPECT_EQ(ParseCommandLine({"rename", "--prefix=-n", "a1"}).settings.newPrefix, "-n");
    // -3 is none of the program's options, so it is taken as the value and read as a negative
    // number.
    EXPECT_EQ(ParseCommandLine({"rename", "--min-length", "-3", "a1"}).settings.minLength, -3);
    const CommandLine line = ParseCommandLine({"rename", "--prefix=--last", "a1"});
    EXPECT_EQ(line.settings.newPrefix, "--last");
    // The word after "=" must serve as the prefix alone and not switch on the option it spells.
    EXPECT_FALSE(line.settings.useLastNumber);
}

TEST(ParseCommandLine, TakesTheLaterOfQuietAndVerbose) {
    EXPECT_EQ(ParseCommandLine({"rename", "a1"}).verbosity, Verbosity::Normal);
    EXPECT_EQ(ParseCommandLine({"rename", "-q", "a1"}).verbosity, Verbosity::Quiet);
    // The two do not exclude each other as --journal and --no-journal do; position decides, even
    // after an operand.
    EXPECT_EQ(ParseCommandLine({"undo", "j", "--quiet", "-v"}).verbosity, Verbosity::Verbose);
    EXPECT_EQ(ParseCommandLine({"cache", "--verbose", "c.ini", "--quiet"}).verbosity,
              Verbosity::Quiet);
}

TEST(ParseCommandLine, ReadsTheMinimumLengthAsTheWindowsBox) {
    EXPECT_EQ(ParseCommandLine({"rename", "--min-length", "-3", "a"}).settings.minLength, -3);
    // Blanks are accepted before the number but not after it.
    EXPECT_THROW(ParseCommandLine({"rename", "--min-length", "4 ", "a"}), NotAWholeNumberError);
    EXPECT_THROW(ParseCommandLine({"rename", "--min-length=", "a"}), NotAWholeNumberError);
}

TEST(SplitPathList, TakesTheBytesBetweenSeparatorsAndPassesOverEmptyEntries) {
    // A CR before the LF belongs to the name where a name may end so
    // (Linux); on Windows it is part of the line end.
    const std::string crLf = os::NameMayEndInCarriageReturn() ? "b 2\r" : "b 2";
    // The literal is split after \xFF because a hexadecimal escape would take the following 3 as
    // one more digit. That byte occurs in no valid UTF-8, so the entry shows that bytes pass
    // through unchecked.
    EXPECT_EQ(SplitPathList("a1\nb 2\r\n\n\xFF"
                            "3\n",
                            '\n'),
              (Strings{"a1", crLf,
                       "\xFF"
                       "3"}));
    EXPECT_EQ(SplitPathList("last", '\n'), Strings{"last"});
    // The s suffix keeps the text's full length; a plain literal would end at the first NUL. With
    // NUL as separator, the line feed and the tab stay in the names.
    EXPECT_EQ(SplitPathList("a\n1\0\0b\t2"s, '\0'), (Strings{"a\n1", "b\t2"}));
    EXPECT_EQ(SplitPathList("\n\n", '\n'), Strings{});
}

}  // namespace
}  // namespace velloran::cli
