/*
 * Turns a text's name, together with counts and quoted arguments, into the finished wording in the
 * user's language. Two constant tables hold the words, and a name stands at the same place in
 * both, so the enum and the tables have to change together. The lookup by name feeds two TextOf
 * functions, one copying the text as it stands and one filling its placeholders; the functions
 * further down choose which text applies and prepare its parts. A few wordings come from the
 * core's texts through the same function name. Nothing is stored between calls, so their order is
 * free.
 */
#include "window_logic/window_texts.h"

#include <array>

#include "core/velloran_core.h"
#include "window_logic/form_layout.h"
#include "window_logic/window_view.h"

namespace velloran {

namespace {

// In the order of UiText.
constexpr std::array kGerman = std::to_array<std::string_view>({
    "Dateien umbenennen",
    "Dateien umbenennen und neu nummerieren",
    "UT-Cache umbenennen",
    "Wird vorbereitet …",
    "Wird abgebrochen …",
    "Abbrechen",
    "Vorschau: %1",
    "Nur &abgelehnte und fehlende zeigen",
    "&Umbenennen",
    "&Optionen",
    "&Vorschau vor dem Umbenennen",
    "Zeigt nach der Wahl der Dateien, welche Datei welchen Namen bekommt; umbenannt wird erst mit "
    "„Umbenennen“.",
    "&Alles oder nichts",
    "Benennt keine Datei um, wenn eine der gewählten Dateien ihren neuen Namen nicht bekommen "
    "kann.",
    "Wiederhergestellte Dateien in die &Spielordner einsortieren",
    "Legt jede Datei, die der Cache wiederherstellt, in den Ordner des Spiels neben dem Cache, in "
    "den sie gehört (System, Maps, Textures, Sounds, Music).",
    "&Bearbeiten",
    "&Letzten Lauf rückgängig machen",
    "Gibt den Dateien des letzten Laufs, der noch nicht rückgängig gemacht ist, ihre alten Namen "
    "zurück; auch einem Lauf von velloran-cli.",
    "Protokoll &speichern …",
    "Schreibt die Zeilen des Protokolls in eine Textdatei.",
    "&Verlauf der Läufe …",
    "Listet die aufgezeichneten Läufe des Fensters und von velloran-cli; jeder lässt sich "
    "rückgängig machen.",
    "Bearbeiten, Verlauf der Läufe",
    "Rückgängig machen",
    "&Rückgängig machen",
    "Schließen",
    "Verlauf der Läufe",
    "Protokoll speichern",
    "Textdateien (*.txt)",
    "Die Datei %1 gibt es schon.\n\n"
    "Soll sie durch das Protokoll ersetzt werden?",
    "&Ersetzen",
    "Das Protokoll wurde nicht gespeichert: %1 lässt sich nicht schreiben (%2)",
    "Protokoll",
    "Dateien und ihre neuen Namen",
    "Aufgezeichnete Läufe",
    "Fortschritt",
    "Nr.",
    "Öffnen",
    "Alle Dateien (*)",
    "Suchen &in:",
    "&Dateiname:",
    "Datei&typ:",
    "Zurück (Alt+Links)",
    "Vor (Alt+Rechts)",
    "Übergeordneter Ordner (Alt+Hoch)",
    "Persönlicher Ordner",
    "Computer",
    "Orte",
    "%1 Dateien ausgewählt",
    "%1\n"
    "Datei nicht gefunden.\n"
    "Bitte überprüfen Sie den Dateinamen.",
    "Name",
    "Größe",
    "Geändert",
    "Aus&schneiden",
    "&Kopieren",
    "E&infügen",
    "&Löschen",
    "&Alles auswählen",
    "Die Auswahl ist nicht eindeutig: „%1“ steht hier für mehr als eine Datei, weil ein Dateiname "
    "kein gültiges UTF-8 ist. Es wurde nichts umbenannt",
    "Aufruf: velloran [--mode rename|renumber|cache] [DATEI|ORDNER...]\n"
    "        velloran --help | --version\n\n"
    "Öffnet das Fenster von Velloran. Beim Start übergebene Dateien und Ordner\n"
    "nimmt es wie Dateien, die auf das Fenster gezogen werden: ein Ordner steht\n"
    "für die Dateien darin. Mit --mode zeigt es für sie sofort die Vorschau in\n"
    "diesem Modus, ohne wartet es, bis im Fenster ein Modus gewählt ist.\n"
    "Umbenannt wird erst mit „Umbenennen“ in der Vorschau.\n\n"
    "Optionen:\n"
    "      --mode MODUS  rename    %1\n"
    "                    renumber  %2\n"
    "                    cache     %3 (die erste cache.ini)\n"
    "  -h, --help        zeigt diese Hilfe\n"
    "      --version     zeigt die Version\n"
    "  --                alles danach ist ein Pfad, auch wenn es mit - beginnt\n\n"
    "Für Skripte gibt es velloran-cli (velloran-cli --help).\n",
    "velloran: %1 (Hilfe: velloran --help).\n",
    "Die Option --mode braucht einen Modus: rename, renumber oder cache",
    "Unbekannter Modus %1, bekannt sind rename, renumber und cache",
    "Beim Start übergeben: %1. Sie warten auf einen Modus: wählen Sie unter „%2“, was mit ihnen "
    "geschehen soll; die Vorschau zeigt dann, was aus ihnen wird, bevor etwas umbenannt wird.",
    "%1 und %2",
    "%1 Ordner",
    "Unter dem beim Start Übergebenen ist nichts für „%1“ (%2); es wartet auf einen anderen Modus.",
    "keine Datei",
    "keine cache.ini",
    "%1 Datei",
    "%1 Dateien",
    "%1 nicht umbenannt: %2",
    "Fertig: %1.",
    "Mit Fehler beendet: %1.",
    "Nach einem Fehler angehalten: %1.",
    ", %1 nicht gefunden",
    ", %1 trug ihren Namen schon",
    ", %1 trugen ihren Namen schon",
    "; %1 von %2 blieb unbearbeitet",
    "; %1 von %2 blieben unbearbeitet",
    "%1 nicht zurückbenannt: %2",
    "Rückgängig gemacht: %1.",
    "%1 hat ihren alten Namen zurück",
    "%1 haben ihre alten Namen zurück",
    ", %1 nicht",
    "; %1 Zeile ist wieder in der cache.ini",
    "; %1 Zeilen sind wieder in der cache.ini",
    "; %1 noch nicht angefasst, ein zweites Rückgängigmachen macht weiter",
    "Alles oder nichts: nichts umbenannt, denn %1 von %2 Datei bekäme ihren neuen Namen nicht.",
    "Alles oder nichts: nichts umbenannt, denn %1 von %2 Dateien bekämen ihren neuen Namen nicht.",
    "Alles oder nichts: %1.",
    "; %1 behält ihren neuen (%2)",
    "; %1 behalten ihre neuen (%2)",
    "wird umbenannt",
    "trägt diesen Namen schon",
    "abgelehnt: %1",
    "fehlt",
    "ohne Zahl, bleibt, wie sie ist",
    "dieselbe Datei wie Zeile %1",
    "%1 Datei: ",
    "%1 Dateien: ",
    "%1 wird umbenannt",
    "%1 werden umbenannt",
    ", %1 trägt ihren Namen schon",
    ", %1 tragen ihren Namen schon",
    ", %1 abgelehnt",
    ", %1 fehlt",
    ", %1 fehlen",
    ", %1 doppelt gewählt",
    "Alter Name",
    "Neuer Name",
    "Was geschieht",
    "Alles oder nichts: %1 Datei bekäme ihren neuen Namen nicht, daher wird nichts umbenannt.",
    "Alles oder nichts: %1 Dateien bekämen ihren neuen Namen nicht, daher wird nichts umbenannt.",
    "%1: Die Dateien werden umbenannt, die cache.ini aber bleibt, wie sie ist.",
    "Danach verliert die cache.ini die Zeilen der umbenannten Dateien.",
    "%1 Zeile kommt zurück in die cache.ini.",
    "%1 Zeilen kommen zurück in die cache.ini.",
    "%1 aus dem Journal gibt es nicht mehr.",
    "%1 aus dem Journal gibt es nicht mehr.",
    "Nichts rückgängig zu machen: jede Datei trägt ihren alten Namen.",
    "Modus",
    "Umbenannt",
    "%1 (velloran-cli)",
    "%1 und %2 weiterer",
    "%1 und %2 weitere",
    "?",
    "Ein Lauf wurde unterbrochen, ehe er zu Ende kam (das Programm oder das System ist "
    "abgestürzt, oder der Strom fiel aus):\n\n"
    "%1, %2\n"
    "%3\n"
    "%4 umbenannt\n\n"
    "%5Sollen diese Umbenennungen zurückgenommen werden? Mit „Belassen“ behalten die Dateien ihre "
    "neuen Namen; der Lauf lässt sich später unter „%6“ rückgängig machen.",
    "%1; zurückgenommen wird, was davor steht.\n\n",
    "&Zurücknehmen",
    "&Belassen",
    "%1; was davor steht, lässt sich unter „%2“ zurücknehmen (Lauf %3)",
    "Umbenennen",
    "Wenn keine Änderung gewünscht, freilassen",
    "Mindestlänge der Nummer",
    "Dateiname soll sein: ",
    "Öffnen und verarbeiten",
    "Öffnen und verabeiten",
    "Letzte Zahl verarbeiten?",
    "Was soll er tun?",
    "UT-Cache",
    " Cache.ini wählen",
    "Neu nummerieren und umbenennen",
});

// In the order of UiText, beside the German.
constexpr std::array kEnglish = std::to_array<std::string_view>({
    "Rename files",
    "Renumber and rename files",
    "Rename the UT cache",
    "Preparing …",
    "Cancelling …",
    "Cancel",
    "Preview: %1",
    "Show only &refused and missing",
    "&Rename",
    "&Options",
    "&Preview before renaming",
    "Shows, once the files are chosen, which file gets which name; nothing is renamed before "
    "“Rename”.",
    "&All or nothing",
    "Renames no file if one of the chosen files cannot get its new name.",
    "Sort restored files into the &game folders",
    "Puts every file the cache restores into the folder of the game beside the cache where it "
    "belongs (System, Maps, Textures, Sounds, Music).",
    "&Edit",
    "&Undo the last run",
    "Gives the files of the last run not yet undone their old names back; a run of velloran-cli "
    "too.",
    "&Save the log …",
    "Writes the log's lines into a text file.",
    "&History of runs …",
    "Lists the recorded runs of the window and of velloran-cli; each can be undone.",
    "Edit, History of runs",
    "Undo",
    "&Undo",
    "Close",
    "History of runs",
    "Save the log",
    "Text files (*.txt)",
    "The file %1 exists already.\n\n"
    "Shall the log replace it?",
    "&Replace",
    "The log was not saved: %1 cannot be written (%2)",
    "Log",
    "Files and their new names",
    "Recorded runs",
    "Progress",
    "No.",
    "Open",
    "All files (*)",
    "Look &in:",
    "File &name:",
    "File &type:",
    "Back (Alt+Left)",
    "Forward (Alt+Right)",
    "Parent folder (Alt+Up)",
    "Home folder",
    "Computer",
    "Places",
    "%1 files selected",
    "%1\n"
    "File not found.\n"
    "Please check the file name.",
    "Name",
    "Size",
    "Changed",
    "Cu&t",
    "&Copy",
    "&Paste",
    "&Delete",
    "Select &all",
    "The choice is ambiguous: “%1” stands here for more than one file, since a file name is not "
    "valid UTF-8. Nothing was renamed",
    "Usage: velloran [--mode rename|renumber|cache] [FILE|FOLDER...]\n"
    "       velloran --help | --version\n\n"
    "Opens the window of Velloran. Files and folders given at the start are\n"
    "taken as files dragged onto the window are: a folder stands for the files\n"
    "in it. With --mode it shows their preview in that mode at once; without,\n"
    "it waits until a mode is chosen in the window. Nothing is renamed before\n"
    "“Rename” in the preview.\n\n"
    "Options:\n"
    "      --mode MODE   rename    %1\n"
    "                    renumber  %2\n"
    "                    cache     %3 (the first cache.ini)\n"
    "  -h, --help        shows this help\n"
    "      --version     shows the version\n"
    "  --                everything after it is a path, even if it begins with -\n\n"
    "For scripts there is velloran-cli (velloran-cli --help).\n",
    "velloran: %1 (help: velloran --help).\n",
    "The option --mode needs a mode: rename, renumber or cache",
    "Unknown mode %1, known are rename, renumber and cache",
    "Given at the start: %1. They wait for a mode: choose under “%2” what shall happen to them; "
    "the preview then shows what becomes of them before anything is renamed.",
    "%1 and %2",
    "%1 folders",
    "Among what was given at the start there is nothing for “%1” (%2); it waits for another mode.",
    "no file",
    "no cache.ini",
    "%1 file",
    "%1 files",
    "%1 not renamed: %2",
    "Done: %1.",
    "Ended with an error: %1.",
    "Stopped after an error: %1.",
    ", %1 not found",
    ", %1 had its name already",
    ", %1 had their names already",
    "; %1 of %2 was left untouched",
    "; %1 of %2 were left untouched",
    "%1 not renamed back: %2",
    "Undone: %1.",
    "%1 has its old name back",
    "%1 have their old names back",
    ", %1 not",
    "; %1 line is back in the cache.ini",
    "; %1 lines are back in the cache.ini",
    "; %1 not touched yet, a second undo goes on",
    "All or nothing: nothing renamed, since %1 of %2 file would not get its new name.",
    "All or nothing: nothing renamed, since %1 of %2 files would not get their new names.",
    "All or nothing: %1.",
    "; %1 keeps its new one (%2)",
    "; %1 keep their new ones (%2)",
    "will be renamed",
    "has this name already",
    "refused: %1",
    "missing",
    "no number, stays as it is",
    "the same file as row %1",
    "%1 file: ",
    "%1 files: ",
    "%1 will be renamed",
    "%1 will be renamed",
    ", %1 has its name already",
    ", %1 have their names already",
    ", %1 refused",
    ", %1 missing",
    ", %1 missing",
    ", %1 chosen twice",
    "Old name",
    "New name",
    "What happens",
    "All or nothing: %1 file would not get its new name, so nothing is renamed.",
    "All or nothing: %1 files would not get their new names, so nothing is renamed.",
    "%1: the files are renamed, but the cache.ini stays as it is.",
    "Afterwards the cache.ini loses the lines of the renamed files.",
    "%1 line comes back into the cache.ini.",
    "%1 lines come back into the cache.ini.",
    "%1 from the journal is gone.",
    "%1 from the journal are gone.",
    "Nothing to undo: every file has its old name.",
    "Mode",
    "Renamed",
    "%1 (velloran-cli)",
    "%1 and %2 more",
    "%1 and %2 more",
    "?",
    "A run was interrupted before it came to its end (the program or the system crashed, or the "
    "power failed):\n\n"
    "%1, %2\n"
    "%3\n"
    "%4 renamed\n\n"
    "%5Shall these renames be taken back? With “Keep” the files keep their new names; the run can "
    "be undone later under “%6”.",
    "%1; what stands before it is taken back.\n\n",
    "&Take back",
    "&Keep",
    "%1; what stands before it can be taken back under “%2” (run %3)",
    "Rename",
    "Leave empty for no change",
    "Minimum number length",
    "File name shall be: ",
    "Open and process",
    "Open and process",
    "Process the last number?",
    "What shall it do?",
    "UT cache",
    " Choose cache.ini",
    "Renumber and rename",
});
// The tables are tied to UiText by position alone, so a new text needs its name in the enum and an
// entry at the same place in each table. These checks catch a forgotten entry, and also a lost
// comma: two neighbouring literals then join into one and the array comes out one short. They
// compare counts only, so two swapped entries still compile and show each other's words.
// kUiTextCount is reckoned from RenumberGroup, which therefore has to stay the last name.
static_assert(kGerman.size() == kUiTextCount, "a German text for every name");
// Some neighbouring entries are equal, as "%1 will be renamed" for one file and for many, because
// German needs "wird" and "werden" there. Dropping one of such a pair would shift the texts after
// it to the wrong names. A translation must also give "%1" and "%2" the same meaning as the German
// does, since callers pass one list of parts whatever the language.
static_assert(kEnglish.size() == kUiTextCount, "an English text for every name");

// The language is asked for at each lookup and not kept here. The view returned refers to a
// literal, which lasts as long as the program, so it may be held without a copy.
std::string_view Text(UiText id) {
    return TextIn(UserLanguage(), id);
}

}  // namespace

std::string_view TextIn(Language language, UiText id) {
    // Both tables have the same type, an array of kUiTextCount views, so exchanging the two
    // pointers would still compile. Nothing in the call names a table's language; only its place
    // in the list, German first, tells the two apart.
    return TextInTables<UiText, kUiTextCount>({&kGerman, &kEnglish}, language, id);
}

// Copies the characters as the table has them: a "%1" and the "&" of a mnemonic stay in. A text
// with placeholders belongs to the overload with parts, a marked label that is to be read as a
// title to PlainTextOf.
std::string TextOf(UiText id) {
    return std::string(Text(id));
}

// The parts are views and own nothing. Strings made inside the caller's braces live until the end
// of the whole calling expression, which is long enough here, and the result is a string of its
// own that no longer depends on them.
std::string TextOf(UiText id, std::initializer_list<std::string_view> parts) {
    return FilledIn(Text(id), parts);
}

// A doubled "&" stands for itself.
std::string PlainTextOf(UiText id) {
    const std::string_view marked = Text(id);
    std::string plain;
    // "Aus&schneiden" becomes "Ausschneiden": at the "&" the index moves on by one, and the
    // character after it is copied without being tested itself. For that reason "A && B" gives "A
    // & B", the second "&" passing as an ordinary character.
    for (std::size_t at = 0; at < marked.size(); ++at) {
        // An "&" at the very end marks no letter and is kept; the bound also ensures that the
        // index is still inside the text after the extra step. Going byte by byte does no harm to
        // umlauts, since in UTF-8 no byte of a longer character equals "&".
        if (marked[at] == '&' && at + 1 < marked.size()) ++at;
        plain += marked[at];
    }
    return plain;
}

// None of the three texts has an "&" in either table, so they can stand in titles, in the help and
// inside sentences without PlainTextOf. A mnemonic added to one of them would show up as a bare
// "&" in the help and in the log's messages.
std::string ItemText(int item) {
    switch (item) {
        case kRenameItem:
            return TextOf(UiText::RenameItem);
        case kRenumberItem:
            return TextOf(UiText::RenumberItem);
        case kCacheItem:
            return TextOf(UiText::CacheItem);
        // A number that is none of the three items is no error but gives an empty string; a
        // sentence built on it would have nothing between its quotation marks.
        default:
            return {};
    }
}

// Only a count of exactly 1 takes the singular, so 0 goes with the plural, as in "0 Dateien". A
// single part is passed on, so pairs whose texts also hold a "%2", such as OneLeftUntouched and
// ManyLeftUntouched, cannot be built here and need TextOf with both parts.
std::string CountedText(UiText one, UiText many, std::size_t count, std::string_view separator) {
    return TextOf(count == 1 ? one : many, {GroupedNumber(count, separator)});
}

// The result has no full stop and no trailing space, so it can be put into a longer sentence as a
// part, as GivenFilesWaitingText does.
std::string FilesText(std::size_t count, std::string_view separator) {
    return CountedText(UiText::OneFile, UiText::ManyFiles, count, separator);
}

std::string ProgressText(std::size_t done, std::size_t total, std::string_view separator) {
    // The type CoreText selects the core's TextOf, so this wording is not in the tables above. The
    // order of the parts matters: the files done come first, the total second. The two are not
    // compared with each other.
    return TextOf(CoreText::Progress,
                  {GroupedNumber(done, separator), GroupedNumber(total, separator)});
}

std::string StartHelpText() {
    // The order of the items has to match the lines of the help text, where "%1" stands beside
    // rename, "%2" beside renumber and "%3" beside cache. Because the descriptions come from
    // ItemText, a changed radio item changes the help as well.
    return TextOf(UiText::StartHelp,
                  {ItemText(kRenameItem), ItemText(kRenumberItem), ItemText(kCacheItem)});
}

std::string StartVersionText() {
    // The three literals are joined at compile time, so VELLORAN_VERSION has to be a macro that
    // expands to a string literal; a bare number would not compile. The line has no words to
    // translate and so bypasses the tables.
    return "velloran " VELLORAN_VERSION "\n";
}

std::string StartWrongUseText(const std::string& problem) {
    // The text goes on after the problem with " (help: velloran --help)." and a line break, so the
    // problem is passed without a full stop or line break of its own, as ModeMissingText and
    // UnknownModeText give it.
    return TextOf(UiText::StartWrongUse, {problem});
}

std::string UnknownStartOptionText(const std::string& option) {
    // Another of the core's texts, chosen by the type CoreText; only the option's quoting is added
    // here.
    return TextOf(CoreText::UnknownOption, {Quoted(option)});
}

std::string ModeMissingText() {
    return TextOf(UiText::ModeMissing);
}

std::string UnknownModeText(const std::string& mode) {
    // The quotation marks come from Quoted and not from the table, whose text has a bare "%1";
    // marks written there too would be doubled.
    return TextOf(UiText::UnknownMode, {Quoted(mode)});
}

std::string GivenFilesWaitingText(std::size_t files, std::size_t folders,
                                  std::string_view separator) {
    // Built before it is known whether it is needed: with files alone it goes unused.
    const std::string folderText = TextOf(UiText::GivenFolders, {GroupedNumber(folders, separator)});
    std::string given;
    // Three files and two folders give "3 files and 2 folders" in English, while a kind that is
    // absent is left out and not reported as 0. With neither, the folder text would be used with a
    // count of 0, so a call makes sense only when something was given.
    if (files > 0 && folders > 0) {
        given = TextOf(UiText::GivenFilesAndFolders, {FilesText(files, separator), folderText});
    } else {
        given = files > 0 ? FilesText(files, separator) : folderText;
    }
    // The group's caption is read from the layout's control "RadioGroup1", so the message points
    // the user to the group by the caption the layout holds for it. Renaming that control means
    // changing the name here too.
    return TextOf(UiText::GivenFilesWaiting, {given, FormControl("RadioGroup1").text});
}

std::string NothingGivenForModeText(int item) {
    // The bracket says what the mode looked for: the cache needs an index, so its message ends the
    // bracket with "no cache.ini", while the other items say "no file". For the cache item the
    // English sentence thus contains “Rename the UT cache” (no cache.ini).
    return TextOf(UiText::NothingGivenForMode,
                  {ItemText(item), TextOf(item == kCacheItem ? UiText::NoIndexGiven
                                                             : UiText::NoFileGiven)});
}

}  // namespace velloran
