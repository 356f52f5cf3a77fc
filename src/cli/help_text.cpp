/*
 * Holds the fixed German texts for the help and the version. Both functions return a complete text
 * with its final line feed, so the caller can write it out unchanged.
 */
#include "help_text.h"

namespace velloran::cli {

std::string HelpText() {
    // A raw literal: spaces and line breaks are printed as they stand here, so indenting this
    // block like code would shift the output. The text begins right after the opening parenthesis
    // to avoid an empty first line, and a closing parenthesis directly followed by a double quote
    // would end it early. The default length 4 and the exit statuses are plain text, so a change
    // to ExitStatus has to be repeated here by hand. The umlauts must be compiled to UTF-8, which
    // WriteText expects.
    return R"(Aufruf: velloran-cli rename   [OPTIONEN] DATEI...
        velloran-cli renumber [OPTIONEN] DATEI...
        velloran-cli cache    [OPTIONEN] INDEX
        velloran-cli undo     JOURNAL

Benennt Dateien nach der Zahl in ihrem Namen um. Ein Name, den schon eine
Datei, ein Ordner oder ein Link trägt, wird nie ersetzt.

Befehle:
  rename    jede Datei behält die Zahl ihres Namens, mit führenden Nullen
            und auf Wunsch einem neuen Präfix (img7.jpg -> img0007.jpg)
  renumber  die Dateien werden nach ihren Zahlen geordnet und neu
            nummeriert: 1, 2, 3 ...
  cache     gibt den Dateien eines Spiele-Caches die Namen zurück, die sein
            Index cache.ini nennt
  undo      macht einen Lauf rückgängig, den --journal aufgezeichnet hat

Optionen für rename und renumber:
      --prefix TEXT       das neue Präfix vor der Zahl; leer (Vorgabe):
                          jede Datei behält ihr eigenes
      --min-length N      Mindestlänge der Nummer (Vorgabe: 4)
      --last              die letzte Zahl im Namen statt der ersten
      --files-from LISTE  die Pfade aus der Datei LISTE, einer je Zeile,
                          nach denen der Befehlszeile; - liest die
                          Standardeingabe
  -0, --null              die Pfade der LISTE sind durch Nullbytes getrennt,
                          wie find -print0 sie schreibt

Optionen für rename, renumber und cache:
  -n, --dry-run           zeigt den Plan und ändert nichts, auch den Index nicht
      --journal DATEI     zeichnet jede Umbenennung in DATEI auf, die es noch
                          nicht geben darf; velloran-cli undo DATEI macht den
                          Lauf rückgängig

  -h, --help              zeigt diese Hilfe
      --version           zeigt die Version
  --                      alles danach ist ein Pfad, auch wenn es mit - beginnt

Die Dateien werden in der angegebenen Reihenfolge genommen. Die
Protokollzeilen gehen auf die Standardausgabe, Meldungen auf die
Standardfehlerausgabe. Strg+C bricht zwischen zwei Umbenennungen ab.

Exit-Status: 0 jede Datei ist, wie verlangt; 1 manche wurden nicht
umbenannt (Name belegt, abgelehnt, nicht gefunden); 2 falscher Aufruf oder
ein Fehler, der den Lauf beendet; 130 abgebrochen.

Mehr dazu: man velloran-cli
)";
}

std::string VersionText() {
    // The three parts are joined at compile time, so VELLORAN_VERSION must be defined as a quoted
    // string; a bare number would not compile.
    return "velloran-cli " VELLORAN_VERSION "\n";
}

}  // namespace velloran::cli
