/*
 * Holds the command line's sentences in two parallel tables, German and English, and hands them
 * out by name in a given language or in the user's. A CliText value serves as the index into
 * whichever table the language picks, so the order of the entries is the only link between a name
 * and its sentence. The table lookup happens in one function; the others add the user's language
 * and, where wanted, an owned copy or the filling in of the marks %1, %2 and %3. The tables are
 * constants built at compile time and nothing here changes them, so the lookups share no state of
 * their own that would need guarding.
 */
#include "cli/cli_texts.h"

#include <array>

#include "core/velloran_core.h"

namespace velloran::cli {

namespace {

// In the order of CliText.
constexpr std::array kGerman = std::to_array<std::string_view>({
    " (der Pfad endet mit einem Wagenrücklauf, wie aus einer Liste mit CR LF)",
    "%1: trägt nach einem Fehler den Namen %2, %3",
    ", %1 schon so benannt",
    "%1; ohne Journal (--no-journal) lässt sich der Lauf nicht rückgängig machen",
    "Alles oder nichts: %1 schon umbenannte Dateien haben ihre alten Namen zurück",
    "Alles oder nichts: der Plan lehnt Dateien ab, also wurde nichts umbenannt",
    "Alles oder nichts: eine Umbenennung scheiterte; %1 schon umbenannte Dateien haben ihre alten "
    "Namen zurück",
    ", manche nicht (velloran-cli undo %1)",
    "%1: angehalten, %2",
    "; das Journal verzeichnet jede Umbenennung",
    "Die Standardausgabe ist geschlossen, niemand liest mehr",
    "Die Standardausgabe kann nicht geschrieben werden: %1",
    "%1 Dateien umbenannt, %2 nicht mehr angefasst",
    "Nichts wird rückgängig gemacht, solange ein Journal in %1 nicht gelesen wird",
    "%1; undo nimmt keinen Lauf davor zurück. velloran-cli undo %2 nimmt zurück, was vor der "
    "beschädigten Zeile steht",
    "Einen Lauf %1 gibt es nicht (velloran-cli history)",
    "%1: angehalten, %2 rückgängig gemacht",
    "Abgebrochen: %1 rückgängig gemacht, %2 nicht mehr angefasst; ein zweites undo macht weiter",
    "%1 rückgängig gemacht, %2 nicht",
    "Zu wenig Arbeitsspeicher",
    "velloran-cli: Abgebrochen, nichts wurde umbenannt.\n",
    "Nr.",
    "Befehl",
    "Dateien",
    "?",
    "* im Fenster\n",
    "Die Liste der Standardeingabe",
    "Die Liste %1",
    "Die Liste",
    "%1 wird nicht gelesen: sie ist größer als 256 MiB",
    "%1 wird nicht gelesen: sie nennt mehr als %2 Pfade",
    "%1 wird nicht gelesen: %2 ist länger als %3 Bytes, und so lang ist kein Pfad",
    "%1 wird nicht gelesen: %2 enthält ein Null-Byte; Pfade, die Null-Bytes trennen, liest -0",
    "%1 nennt keine Datei",
    "Zeile %1",
    "Eintrag %1",
    "Die Standardeingabe kann nicht gelesen werden",
    "%1 wird nicht gelesen: sie ist UTF-16 (nach ihrer Bytereihenfolge-Marke), aber ihr letztes "
    "Zeichen ist abgeschnitten",
    "%1 (Hilfe: velloran-cli --help)",
    "Kein Befehl angegeben",
    "Zuerst kommt der Befehl, nicht %1",
    "Unbekannter Befehl %1",
    "Die Option %1 nimmt keinen Wert",
    "Die Option %1 braucht einen Wert",
    "Nach %1 steht die Option %2 statt eines Wertes; ist sie als Wert gemeint, schreiben Sie %3=%2",
    "Die Option %1 gilt nicht für %2",
    "Keine Datei angegeben",
    "Die Option -0 gilt nur für die Liste von --files-from",
    "cache braucht genau eine Indexdatei",
    "undo nimmt höchstens einen Lauf",
    "history nimmt keine Operanden",
    "Ein Probelauf (--dry-run) benennt nichts um und führt kein Journal",
    "--journal und --no-journal schließen einander aus",
    "Alles oder nichts (--all-or-nothing) nimmt Umbenennungen aus dem Journal zurück und geht "
    "nicht mit --no-journal",
    "Aufruf: velloran-cli rename   [OPTIONEN] DATEI...\n"
    "        velloran-cli renumber [OPTIONEN] DATEI...\n"
    "        velloran-cli cache    [OPTIONEN] INDEX\n"
    "        velloran-cli undo     [-q|-v] [NR|JOURNAL]\n"
    "        velloran-cli history\n"
    "\n"
    "Benennt Dateien nach der Zahl in ihrem Namen um. Ein Name, den schon eine\n"
    "Datei, ein Ordner oder ein Link trägt, wird nie ersetzt.\n"
    "\n"
    "Befehle:\n"
    "  rename    jede Datei behält die Zahl ihres Namens, mit führenden Nullen\n"
    "            und auf Wunsch einem neuen Präfix (img7.jpg -> img0007.jpg)\n"
    "  renumber  die Dateien werden nach ihren Zahlen geordnet und neu\n"
    "            nummeriert: 1, 2, 3 ...\n"
    "  cache     gibt den Dateien eines Spiele-Caches die Namen zurück, die sein\n"
    "            Index cache.ini nennt\n"
    "  undo      macht einen Lauf rückgängig: ohne Angabe den letzten, der noch\n"
    "            nicht rückgängig gemacht ist; NR einen Lauf aus history;\n"
    "            JOURNAL den Lauf, den --journal JOURNAL aufgezeichnet hat\n"
    "  history   zeigt die Läufe, die sich rückgängig machen lassen: Nummer,\n"
    "            Datum und Uhrzeit, Befehl, Ordner, umbenannte Dateien, ob\n"
    "            rückgängig gemacht, ob unterbrochen\n"
    "\n"
    "Optionen für rename und renumber:\n"
    "      --prefix TEXT       das neue Präfix vor der Zahl; leer (Vorgabe):\n"
    "                          jede Datei behält ihr eigenes\n"
    "      --min-length N      Mindestlänge der Nummer (Vorgabe: 4)\n"
    "      --last              die letzte Zahl im Namen statt der ersten\n"
    "      --files-from LISTE  die Pfade aus der Datei LISTE, einer je Zeile,\n"
    "                          nach denen der Befehlszeile; - liest die\n"
    "                          Standardeingabe\n"
    "  -0, --null              die Pfade der LISTE sind durch Nullbytes getrennt,\n"
    "                          wie find -print0 sie schreibt\n"
    "\n"
    "Optionen für cache:\n"
    "      --game-folders      legt jede wiederhergestellte Datei in den Ordner des\n"
    "                          Spiels neben dem Cache, in den sie gehört: .u und\n"
    "                          .int in System, .unr in Maps, .utx in Textures, .uax\n"
    "                          in Sounds, .umx in Music, wo es den Ordner gibt\n"
    "\n"
    "Optionen für rename, renumber und cache:\n"
    "  -n, --dry-run           zeigt den Plan und ändert nichts, auch den Index nicht\n"
    "      --journal DATEI     zeichnet den Lauf in DATEI auf, die es noch nicht\n"
    "                          geben darf, statt im Ordner der Journale;\n"
    "                          velloran-cli undo DATEI macht ihn rückgängig\n"
    "      --no-journal        zeichnet nichts auf: der Lauf lässt sich nicht\n"
    "                          rückgängig machen\n"
    "      --all-or-nothing    lehnt der Plan eine Datei ab, wird nichts\n"
    "                          umbenannt; scheitert eine Umbenennung während des\n"
    "                          Laufs, bekommen die schon umbenannten Dateien ihre\n"
    "                          alten Namen zurück (Status 1)\n"
    "\n"
    "Für alle Befehle:\n"
    "  -q, --quiet             keine Protokollzeilen, keine Fortschritts- und keine\n"
    "                          Schlusszeile; nur Fehler und die Dateien, die nicht\n"
    "                          umbenannt wurden, mit dem Grund\n"
    "  -v, --verbose           die Schlusszeile (\"99.998 umbenannt, 2 nicht\n"
    "                          umbenannt\") auch, wenn die Standardfehlerausgabe\n"
    "                          kein Terminal ist\n"
    "  -h, --help              zeigt diese Hilfe\n"
    "      --version           zeigt die Version\n"
    "  --                      alles danach ist ein Pfad, auch wenn es mit - beginnt\n"
    "\n"
    "Der Wert einer Option darf keine Option sein: statt --prefix -n schreiben\n"
    "Sie --prefix=-n. Die Dateien werden in der angegebenen Reihenfolge\n"
    "genommen; eine Datei, unter welchem Pfad auch immer, ist eine Datei. Die\n"
    "Protokollzeilen gehen auf die Standardausgabe, Meldungen auf die\n"
    "Standardfehlerausgabe, mit einer Zeile und dem Grund für jede Datei, die\n"
    "nicht umbenannt wurde. Strg+C beendet das Programm vor der ersten\n"
    "Umbenennung sofort, danach bricht es zwischen zwei Umbenennungen ab.\n"
    "\n"
    "Jeder Lauf wird vor jeder Umbenennung in einem Journal aufgezeichnet, im\n"
    "Ordner %1; die\n"
    "letzten 50 Läufe und alle der letzten 30 Tage bleiben. Auch ein Lauf, den\n"
    "ein Absturz oder Stromausfall unterbrach, lässt sich so rückgängig machen.\n"
    "\n"
    "Exit-Status: 0 jede Datei ist, wie verlangt; 1 manche wurden nicht\n"
    "umbenannt (Name belegt, abgelehnt, nicht gefunden); 2 falscher Aufruf oder\n"
    "ein Fehler, der den Lauf beendet; 130 abgebrochen; 141 die Standardausgabe\n"
    "wurde geschlossen (| head), der Lauf hielt an.\n"
    "\n"
    "Mehr dazu: man velloran-cli\n",
});

// In the order of CliText, beside the German.
constexpr std::array kEnglish = std::to_array<std::string_view>({
    " (the path ends with a carriage return, as from a list with CR LF)",
    "%1: has the name %2 after an error, %3",
    ", %1 already so named",
    "%1; without a journal (--no-journal) the run cannot be undone",
    "All or nothing: %1 files renamed already have their old names back",
    "All or nothing: the plan refuses files, so nothing was renamed",
    "All or nothing: a rename failed; %1 files renamed already have their old names back",
    ", some not (velloran-cli undo %1)",
    "%1: stopped, %2",
    "; the journal records every rename",
    "The standard output is closed, nobody reads any more",
    "The standard output cannot be written: %1",
    "%1 files renamed, %2 not touched any more",
    "Nothing is undone while a journal in %1 is not read",
    "%1; undo takes back no run before it. velloran-cli undo %2 takes back what comes before the "
    "damaged line",
    "There is no run %1 (velloran-cli history)",
    "%1: stopped, %2 undone",
    "Cancelled: %1 undone, %2 not touched any more; a second undo carries on",
    "%1 undone, %2 not",
    "Out of memory",
    "velloran-cli: Cancelled, nothing was renamed.\n",
    "No.",
    "Command",
    "Files",
    "?",
    "* in the window\n",
    "The list from the standard input",
    "The list %1",
    "The list",
    "%1 is not read: it is larger than 256 MiB",
    "%1 is not read: it names more than %2 paths",
    "%1 is not read: %2 is longer than %3 bytes, and no path is that long",
    "%1 is not read: %2 holds a null byte; paths separated by null bytes are read with -0",
    "%1 names no file",
    "line %1",
    "entry %1",
    "The standard input cannot be read",
    "%1 is not read: it is UTF-16 (by its byte order mark), but its last character is cut off",
    "%1 (help: velloran-cli --help)",
    "No command given",
    "The command comes first, not %1",
    "Unknown command %1",
    "The option %1 takes no value",
    "The option %1 needs a value",
    "After %1 comes the option %2 instead of a value; if it is meant as the value, write %3=%2",
    "The option %1 does not apply to %2",
    "No file given",
    "The option -0 applies only to the list of --files-from",
    "cache needs exactly one index file",
    "undo takes at most one run",
    "history takes no operands",
    "A dry run (--dry-run) renames nothing and keeps no journal",
    "--journal and --no-journal exclude each other",
    "All or nothing (--all-or-nothing) takes renames back from the journal and does not go with "
    "--no-journal",
    "Usage: velloran-cli rename   [OPTIONS] FILE...\n"
    "       velloran-cli renumber [OPTIONS] FILE...\n"
    "       velloran-cli cache    [OPTIONS] INDEX\n"
    "       velloran-cli undo     [-q|-v] [NO|JOURNAL]\n"
    "       velloran-cli history\n"
    "\n"
    "Renames files by the number in their names. A name that a file, a folder\n"
    "or a link already has is never replaced.\n"
    "\n"
    "Commands:\n"
    "  rename    every file keeps the number of its name, with leading zeros\n"
    "            and, if wished, a new prefix (img7.jpg -> img0007.jpg)\n"
    "  renumber  the files are put in the order of their numbers and numbered\n"
    "            afresh: 1, 2, 3 ...\n"
    "  cache     gives the files of a game's cache back the names that its\n"
    "            index cache.ini lists\n"
    "  undo      undoes a run: without an argument the last one not yet\n"
    "            undone; NO a run from history; JOURNAL the run that\n"
    "            --journal JOURNAL recorded\n"
    "  history   shows the runs that can be undone: number, date and time,\n"
    "            command, folder, files renamed, whether undone, whether\n"
    "            interrupted\n"
    "\n"
    "Options for rename and renumber:\n"
    "      --prefix TEXT       the new prefix before the number; empty (the\n"
    "                          default): every file keeps its own\n"
    "      --min-length N      the minimum length of the number (default: 4)\n"
    "      --last              the last number in the name instead of the first\n"
    "      --files-from LIST   the paths from the file LIST, one a line, after\n"
    "                          those of the command line; - reads the standard\n"
    "                          input\n"
    "  -0, --null              the paths of the LIST are separated by null bytes,\n"
    "                          as find -print0 writes them\n"
    "\n"
    "Options for cache:\n"
    "      --game-folders      puts every restored file into the folder of the\n"
    "                          game beside the cache where it belongs: .u and\n"
    "                          .int into System, .unr into Maps, .utx into\n"
    "                          Textures, .uax into Sounds, .umx into Music,\n"
    "                          where the folder exists\n"
    "\n"
    "Options for rename, renumber and cache:\n"
    "  -n, --dry-run           shows the plan and changes nothing, not the index\n"
    "                          either\n"
    "      --journal FILE      records the run in FILE, which must not exist\n"
    "                          yet, instead of in the journals' folder;\n"
    "                          velloran-cli undo FILE undoes it\n"
    "      --no-journal        records nothing: the run cannot be undone\n"
    "      --all-or-nothing    where the plan refuses a file, nothing is\n"
    "                          renamed; where a rename fails during the run,\n"
    "                          the files renamed already get their old names\n"
    "                          back (status 1)\n"
    "\n"
    "For all commands:\n"
    "  -q, --quiet             no log lines, no progress line and no closing\n"
    "                          line; only errors and the files that were not\n"
    "                          renamed, with the reason\n"
    "  -v, --verbose           the closing line (\"99,998 renamed, 2 not\n"
    "                          renamed\") also where the standard error output\n"
    "                          is no terminal\n"
    "  -h, --help              shows this help\n"
    "      --version           shows the version\n"
    "  --                      everything after it is a path, even if it begins\n"
    "                          with -\n"
    "\n"
    "An option's value may not be an option: instead of --prefix -n write\n"
    "--prefix=-n. The files are taken in the order given; a file, under\n"
    "whatever path, is one file. The log lines go to the standard output,\n"
    "messages to the standard error output, with a line and the reason for\n"
    "every file that was not renamed. Ctrl+C ends the program at once before\n"
    "the first rename, after that it cancels between two renames.\n"
    "\n"
    "Every run is recorded in a journal before every rename, in the folder\n"
    "%1; the\n"
    "last 50 runs and all of the last 30 days stay. So a run that a crash or a\n"
    "power cut interrupted can be undone too.\n"
    "\n"
    "Exit status: 0 every file is as asked for; 1 some were not renamed (name\n"
    "taken, refused, not found); 2 wrong use or an error that ends the run;\n"
    "130 cancelled; 141 the standard output was closed (| head), the run\n"
    "stopped.\n"
    "\n"
    "More: man velloran-cli\n",
});
// The array's size comes from its initialisers, so this catches an entry added to the enum alone
// or to the table alone. Help is the last name with the value 54, which makes 55 texts. It also
// catches a lost comma: two neighbouring literals then melt into one entry and the table has 54.
// Swapped entries keep the count and pass unnoticed, so a new sentence has to go in at the very
// position its name has in CliText. Help has to stay the last name, because the count is derived
// from it.
static_assert(kGerman.size() == kCliTextCount, "a German text for every name");
// The second table needs its own check, because a sentence added only to the German one would
// shift every later English text by one place: OutOfMemory would then show the line meant for
// InterruptedBeforeRenames, and Help would index past the end. The check counts entries and does
// not compare their meaning or their marks. Both languages have to give %1, %2 and %3 the same
// sense, since a caller passes one list of parts without knowing which table is read.
static_assert(kEnglish.size() == kCliTextCount, "an English text for every name");

}  // namespace

// The one place where the tables are read; the functions below reach them through it. The view
// points at a string literal, so it stays valid until the program ends and nobody has to free it.
// Its marks are still unfilled. Its size counts bytes of UTF-8, not letters: "rückgängig" has 10
// letters but takes 12 bytes, which matters to a caller that lines up columns.
std::string_view TextIn(Language language, CliText id) {
    // The tables are told apart by their position in the braces alone, German first and English
    // second. Both arrays have the same type, so the compiler would accept them the other way
    // round and every sentence would come out in the wrong language. A third language needs a
    // table of the same order, a size check like those above and its place in this list.
    return TextInTables<CliText, kCliTextCount>({&kGerman, &kEnglish}, language, id);
}

// For sentences without marks, such as NoCommand or OutOfMemory. Nothing is filled in here:
// NoSuchRun fetched this way would reach the user as "There is no run %1 (velloran-cli history)".
// A sentence with marks belongs to the overload that takes parts.
std::string TextOf(CliText id) {
    // The copy gives the caller a string it can append to or keep without touching the table. It
    // may allocate, which rules this function out inside a signal handler; StaticTextOf returns
    // the view itself for that case.
    return std::string(TextIn(UserLanguage(), id));
}

// The first part belongs to %1, the second to %2 and so on. Numbers have to be turned into text by
// the caller, since the parts are views of characters. OptionForValue shows why marks are
// numbered: with the parts "--prefix", "-n" and "--prefix" its English sentence ends in "write
// --prefix=-n", where %3 stands before a second use of %2. A translation may therefore reorder or
// repeat its marks while the callers stay as they are.
std::string TextOf(CliText id, std::initializer_list<std::string_view> parts) {
    // The parts are only borrowed for the call. A temporary such as the result of std::to_string
    // written inside the braces lives until the end of the caller's full expression, so it
    // outlasts this work, and the result is a string of its own.
    return FilledIn(TextIn(UserLanguage(), id), parts);
}

// Gives the stored characters without making a std::string, so the marks stay unfilled and only a
// sentence without them can be shown as it is. InterruptedBeforeRenames is written for this use:
// it already carries the program's name in front and the line break at its end, so a handler can
// write it out in one piece with nothing to put together.
std::string_view StaticTextOf(CliText id) {
    // The language is asked for on each call, here as in TextOf, and not kept in this code. That
    // is why the order matters: a first call to UserLanguage() made from inside the handler would
    // have to find the language out there, where allocating is not allowed.
    return TextIn(UserLanguage(), id);
}

// Only words the message; whether the list really is cut off is for the caller to find out
// beforehand. UTF-16 is made of two-byte units, so a list of 7 bytes, mark included, holds three
// whole units and half of a fourth, and its end cannot be decoded.
std::string ListCutText(const std::string& list) {
    // The name becomes the start of the sentence, so it has to come with its article and in the
    // user's language, as NamedList words it. "The list liste.txt" gives "The list liste.txt is
    // not read: it is UTF-16 ...", while the bare file name would leave the sentence without its
    // subject noun. The braces make a list of one part and so choose the overload that fills in
    // marks.
    return TextOf(CliText::ListCut, {list});
}

}  // namespace velloran::cli
