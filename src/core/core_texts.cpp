#include "core/core_texts.h"

#include <array>

namespace velloran {

namespace {

// In the order of CoreText.
constexpr std::array kGerman = std::to_array<std::string_view>({
    "der Schlüssel steht schon in einer früheren Zeile",
    "eine frühere Datei bekommt diesen Namen",
    "eine gewählte Datei trägt diesen Namen und behält ihn",
    "eine gewählte Datei mit diesem Namen bleibt, wie sie ist",
    "kein bloßer Dateiname",
    "der Name ist länger als 255 Zeichen",
    "abgelehnt",
    "der Name ist belegt",
    "die Datei gibt es nicht",
    "der Zielordner liegt auf einem anderen Datenträger",
    "ein Ordner steht im Weg",
    "das Dateisystem erlaubt diesen Namen nicht",
    "das Dateisystem kennt ein Zeichen des Namens nicht",
    "der Name ist zu lang",
    "der Datenträger ist schreibgeschützt",
    "keine Berechtigung",
    "der Vorgang ist nicht erlaubt",
    "der Datenträger ist voll",
    "der Speicherplatz des Benutzers ist erschöpft",
    "die Datei ist in Gebrauch",
    "Ein-/Ausgabefehler des Datenträgers",
    "der Datenträger ist nicht mehr verbunden",
    "das Dateisystem kann das nicht",
    "der Lauf hielt vor dieser Datei an",
    "Systemfehler %1",
    "Systemfehler %1 (%2)",
    "Es gibt keinen Ordner für die Journale (%1)",
    "%1 (sonst %2)",
    "Im Ordner %1 lässt sich kein neues Journal anlegen",
    "Für das Journal %1 ist kein Platz (%2 KB nötig): %3; nichts wurde umbenannt",
    "Alles oder nichts braucht ein Journal",
    "Alles oder nichts: eine Datei ließ sich nicht umbenennen; die schon umbenannten bekommen "
    "ihre alten Namen zurück",
    "Das Journal %1 gibt es schon",
    "Das Journal %1 wird gerade geschrieben: der Lauf oder sein Rückgängigmachen geht noch",
    "Das Journal %1 kann nicht weitergeschrieben werden",
    "Das Journal %1 kann nicht weitergeschrieben werden; der Lauf ist vor der nächsten "
    "Umbenennung angehalten, jede getane steht im Journal",
    "Das Journal %1 kann nicht weitergeschrieben werden; der Index bleibt, wie er ist",
    "Das Journal %1 kann nicht fortgeschrieben werden",
    "%1 ist kein Journal von Velloran",
    "Das Journal %1 ist ab Zeile %2 beschädigt (%3)",
    "Nichts rückgängig zu machen: jeder aufgezeichnete Lauf ist rückgängig gemacht",
    "Nichts rückgängig zu machen: das Journal verzeichnet nichts, was noch nicht rückgängig "
    "gemacht ist",
    "%1; zurückgenommen wird, was davor steht",
    "Den Ordner %1 aus dem Journal gibt es hier nicht",
    "%1: die Datei gibt es nicht",
    "%1: ist nicht die Datei, die der Lauf so benannt hat; sie bleibt, wie sie ist",
    "Der Ordner %1 liegt auf einem anderen Datenträger als beim Lauf; seine Dateien bleiben, wie "
    "sie sind",
    "Das Journal %1 kann nicht weitergeschrieben werden: was dieses Rückgängigmachen getan hat, "
    "steht nicht darin, die Dateien zeigen es",
    "unterbrochen",
    "unterbrochen, belassen",
    "läuft",
    "rückgängig gemacht",
    "teils rückgängig gemacht",
    "beschädigt ab Zeile %1",
    "-",
    "%1 von %2 Dateien",
    "%1 umbenannt, %2 nicht umbenannt",
    ", %1 ohne Zahl",
    "Abgebrochen: %1",
    "Noch keine Läufe aufgezeichnet",
    "Beginn",
    "Zustand",
    "Ordner",
    "Unbekannte Option %1",
    "Datei %1 kann nicht geöffnet werden",
    "Datei %1 kann nicht erstellt werden",
    "Stream-Schreibfehler",
    "ein Ordner",
    "eine Pipe",
    "ein Gerät",
    "ein Socket",
    "etwas anderes",
    "das ist kein Ordner",
    "Der Ordner %1 für die Journale lässt sich nicht anlegen: %2",
    "%1: %2",
    "Dem Ordner %1 der Journale ist nicht zu trauen: %2; kein Journal darin wird gelesen oder "
    "angelegt",
    "er gehört einem anderen Benutzer (%1)",
    "der Ordner %1 gehört einem anderen Benutzer (%2)",
    "auch andere Benutzer dürfen hineinschreiben (chmod go-w %1)",
    "in den Ordner %1 dürfen auch andere Benutzer schreiben (chmod go-w %1)",
    "Dem Journal %1 ist nicht zu trauen: %2; es wird nicht gelesen",
    "es gehört einem anderen Benutzer (%1)",
    "auch andere Benutzer dürfen es ändern (chmod go-w %1)",
    "Das Journal %1 ist keine gewöhnliche Datei, sondern %2",
    "Das Journal %1 wird nicht gelesen: größer als %2 wird kein Journal",
    "Der Index %1 wird nicht gelesen: größer als %2 wird kein Index",
    "'%1' ist kein gültiger Integerwert",
    "kein Journal von Velloran",
    "die Prüfsumme stimmt nicht",
    "falsche Zahl von Feldern",
    "%1 ist keine Zahl",
    "%1 ist kein Exit-Status",
    "ein \\ steht vor keinem \\\\ und keinem \\xHH",
    "%1 ist kein bloßer Dateiname",
    "%1 ist kein absoluter Pfad",
    "die Version %1 ist unbekannt",
    "das Ende des Laufs steht nach einem Rückgängigmachen",
    "ein Ende ohne Rückgängigmachen",
    "ein zweiter Befehl",
    "ein Index gehört nicht hierher",
    "die Ordner sind nicht der Reihe nach nummeriert",
    "ein Ordner endet mit dem Trenner",
    "ein unbekannter Ordner",
    "die Umbenennungen sind nicht aufsteigend nummeriert",
    "%1 ist keine Dateikennung",
    "%1 ist keine Kennung eines Datenträgers",
    "keine Umbenennung hat die Nummer %1",
    "eine Indexzeile ohne Index",
    "eine leere Indexzeile",
    "die Indexzeilen überlappen sich oder stehen nicht der Reihe nach",
    "keine Indexzeile stand an der Stelle %1",
    "unbekannter Eintrag %1",
    "unbekannter Befehl %1",
    "keine Umbenennung",
});

// In the order of CoreText, beside the German.
constexpr std::array kEnglish = std::to_array<std::string_view>({
    "the key is already in an earlier line",
    "an earlier file gets this name",
    "a chosen file has this name and keeps it",
    "a chosen file with this name stays as it is",
    "not a bare file name",
    "the name is longer than 255 characters",
    "refused",
    "the name is taken",
    "the file does not exist",
    "the target folder is on another volume",
    "a folder is in the way",
    "the file system does not allow this name",
    "the file system does not know a character of the name",
    "the name is too long",
    "the volume is write-protected",
    "permission denied",
    "the operation is not permitted",
    "the volume is full",
    "the user's disk quota is exhausted",
    "the file is in use",
    "input/output error on the volume",
    "the volume is no longer connected",
    "the file system cannot do that",
    "the run stopped before this file",
    "system error %1",
    "system error %1 (%2)",
    "There is no folder for the journals (%1)",
    "%1 (otherwise %2)",
    "No new journal can be created in the folder %1",
    "There is no room for the journal %1 (%2 KB needed): %3; nothing was renamed",
    "All or nothing needs a journal",
    "All or nothing: a file could not be renamed; the files renamed already get their old names "
    "back",
    "The journal %1 exists already",
    "The journal %1 is being written: the run or its undo is still going on",
    "The journal %1 cannot be written further",
    "The journal %1 cannot be written further; the run stopped before the next rename, every "
    "rename done is in the journal",
    "The journal %1 cannot be written further; the index stays as it is",
    "The journal %1 cannot be continued",
    "%1 is not a journal of Velloran",
    "The journal %1 is damaged from line %2 on (%3)",
    "Nothing to undo: every recorded run is undone",
    "Nothing to undo: the journal records nothing that is not undone yet",
    "%1; what comes before it is taken back",
    "The folder %1 from the journal is not here",
    "%1: the file does not exist",
    "%1: is not the file that the run gave this name; it stays as it is",
    "The folder %1 is on another volume than at the run; its files stay as they are",
    "The journal %1 cannot be written further: what this undo did is not recorded in it, the "
    "files show it",
    "interrupted",
    "interrupted, kept",
    "running",
    "undone",
    "partly undone",
    "damaged from line %1",
    "-",
    "%1 of %2 files",
    "%1 renamed, %2 not renamed",
    ", %1 without a number",
    "Cancelled: %1",
    "No runs recorded yet",
    "Started",
    "State",
    "Folder",
    "Unknown option %1",
    "The file %1 cannot be opened",
    "The file %1 cannot be created",
    "stream write error",
    "a folder",
    "a pipe",
    "a device",
    "a socket",
    "something else",
    "that is not a folder",
    "The folder %1 for the journals cannot be created: %2",
    "%1: %2",
    "The journals' folder %1 cannot be trusted: %2; no journal in it is read or created",
    "it belongs to another user (%1)",
    "the folder %1 belongs to another user (%2)",
    "other users may write into it too (chmod go-w %1)",
    "other users may write into the folder %1 too (chmod go-w %1)",
    "The journal %1 cannot be trusted: %2; it is not read",
    "it belongs to another user (%1)",
    "other users may change it too (chmod go-w %1)",
    "The journal %1 is not a regular file but %2",
    "The journal %1 is not read: no journal grows larger than %2",
    "The index %1 is not read: no index grows larger than %2",
    "'%1' is not a valid integer",
    "not a journal of Velloran",
    "the checksum does not match",
    "wrong number of fields",
    "%1 is not a number",
    "%1 is not an exit status",
    "a \\ stands before neither \\\\ nor \\xHH",
    "%1 is not a bare file name",
    "%1 is not an absolute path",
    "the version %1 is unknown",
    "the run's end comes after an undo",
    "an undo's end without an undo",
    "a second command",
    "an index does not belong here",
    "the folders are not numbered in order",
    "a folder does not end with the separator",
    "an unknown folder",
    "the renames are not numbered in ascending order",
    "%1 is not a file identity",
    "%1 is not an identity of a volume",
    "no rename has the number %1",
    "an index line without an index",
    "an empty index line",
    "the index lines overlap or are out of order",
    "no index line stood at the position %1",
    "unknown entry %1",
    "unknown command %1",
    "no rename",
});
static_assert(kGerman.size() == kCoreTextCount, "a German text for every name");
static_assert(kEnglish.size() == kCoreTextCount, "an English text for every name");

}  // namespace

std::string_view TextIn(Language language, CoreText id) {
    return TextInTables<CoreText, kCoreTextCount>({&kGerman, &kEnglish}, language, id);
}

std::string TextOf(CoreText id) {
    return std::string(TextIn(UserLanguage(), id));
}

std::string TextOf(CoreText id, std::initializer_list<std::string_view> parts) {
    return FilledIn(TextIn(UserLanguage(), id), parts);
}

std::string FilledIn(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const std::size_t part = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && part < parts.size()) {
            text += parts.begin()[part];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

std::string GroupedNumber(std::size_t count, std::string_view separator) {
    const std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace velloran
