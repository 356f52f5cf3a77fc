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
static_assert(kGerman.size() == static_cast<std::size_t>(CliText::Help) + 1,
              "a text for every name");

}  // namespace

std::string TextOf(CliText id) {
    return std::string(kGerman[static_cast<std::size_t>(id)]);
}

std::string TextOf(CliText id, std::initializer_list<std::string_view> parts) {
    return FilledIn(kGerman[static_cast<std::size_t>(id)], parts);
}

std::string_view StaticTextOf(CliText id) {
    return kGerman[static_cast<std::size_t>(id)];
}

std::string ListCutText(const std::string& list) {
    return TextOf(CliText::ListCut, {list});
}

}  // namespace velloran::cli
