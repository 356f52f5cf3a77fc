#include "window_logic/window_texts.h"

#include "core/text/quoted.h"
#include "window_logic/form_layout.h"
#include "window_logic/window_view.h"

namespace velloran {

std::string ItemText(int item) {
    switch (item) {
        case kRenameItem:
            return "Dateien umbenennen";
        case kRenumberItem:
            return "Dateien umbenennen und neu nummerieren";
        case kCacheItem:
            return "UT-Cache umbenennen";
        default:
            return {};
    }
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

std::string FilesText(std::size_t count, std::string_view separator) {
    return GroupedNumber(count, separator) + (count == 1 ? " Datei" : " Dateien");
}

std::string ProgressText(std::size_t done, std::size_t total, std::string_view separator) {
    return GroupedNumber(done, separator) + " von " + GroupedNumber(total, separator) + " Dateien";
}

std::string PreparingText() {
    return "Wird vorbereitet …";
}

std::string CancellingText() {
    return "Wird abgebrochen …";
}

std::string CancelButtonText() {
    return "Abbrechen";
}

std::string PreviewTitle(const std::string& modeName) {
    return "Vorschau: " + modeName;
}

std::string PreviewFilterText() {
    return "Nur &abgelehnte und fehlende zeigen";
}

std::string RenameButtonText() {
    return "&Umbenennen";
}

std::string OptionsMenuText() {
    return "&Optionen";
}

std::string PreviewOptionText() {
    return "&Vorschau vor dem Umbenennen";
}

std::string PreviewOptionHint() {
    return "Zeigt nach der Wahl der Dateien, welche Datei welchen Namen bekommt; umbenannt wird "
           "erst mit „Umbenennen“.";
}

std::string AllOrNothingOptionText() {
    return "&Alles oder nichts";
}

std::string AllOrNothingOptionHint() {
    return "Benennt keine Datei um, wenn eine der gewählten Dateien ihren neuen Namen nicht "
           "bekommen kann.";
}

std::string GameFoldersOptionText() {
    return "Wiederhergestellte Dateien in die &Spielordner einsortieren";
}

std::string GameFoldersOptionHint() {
    return "Legt jede Datei, die der Cache wiederherstellt, in den Ordner des Spiels neben dem "
           "Cache, in den sie gehört (System, Maps, Textures, Sounds, Music).";
}

std::string UndoMenuText() {
    return "&Bearbeiten";
}

std::string UndoLastText() {
    return "&Letzten Lauf rückgängig machen";
}

std::string UndoLastHint() {
    return "Gibt den Dateien des letzten Laufs, der noch nicht rückgängig gemacht ist, ihre "
           "alten Namen zurück; auch einem Lauf von velloran-cli.";
}

std::string HistoryText() {
    return "&Verlauf der Läufe …";
}

std::string HistoryHint() {
    return "Listet die aufgezeichneten Läufe des Fensters und von velloran-cli; jeder lässt sich "
           "rückgängig machen.";
}

std::string HistoryMenuPath() {
    return "Bearbeiten, Verlauf der Läufe";
}

std::string UndoTitle() {
    return "Rückgängig machen";
}

std::string UndoButtonText() {
    return "&Rückgängig machen";
}

std::string CloseButtonText() {
    return "Schließen";
}

std::string NothingToUndoText() {
    return "Nichts rückgängig zu machen: jeder aufgezeichnete Lauf ist rückgängig gemacht.";
}

std::string NoJournalFolderText() {
    return "Es gibt keinen Ordner für die Journale (XDG_STATE_HOME, HOME); ohne Journal lässt "
           "sich kein Lauf rückgängig machen";
}

std::string JournalStoppedText(const std::string& journalPath) {
    return "Das Journal " + journalPath +
           " kann nicht weitergeschrieben werden; der Lauf ist vor der nächsten Umbenennung "
           "angehalten, jede getane steht im Journal";
}

std::string StartHelpText() {
    std::string text = R"(Aufruf: velloran [--mode rename|renumber|cache] [DATEI|ORDNER...]
        velloran --help | --version

Öffnet das Fenster von Velloran. Beim Start übergebene Dateien und Ordner
nimmt es wie Dateien, die auf das Fenster gezogen werden: ein Ordner steht
für die Dateien darin. Mit --mode zeigt es für sie sofort die Vorschau in
diesem Modus, ohne wartet es, bis im Fenster ein Modus gewählt ist.
Umbenannt wird erst mit „Umbenennen“ in der Vorschau.

Optionen:
)";
    text += "      --mode MODUS  rename    " + ItemText(kRenameItem) + "\n";
    text += "                    renumber  " + ItemText(kRenumberItem) + "\n";
    text += "                    cache     " + ItemText(kCacheItem) + " (die erste cache.ini)\n";
    text += R"(  -h, --help        zeigt diese Hilfe
      --version     zeigt die Version
  --                alles danach ist ein Pfad, auch wenn es mit - beginnt

Für Skripte gibt es velloran-cli (velloran-cli --help).
)";
    return text;
}

std::string StartVersionText() {
    return "velloran " VELLORAN_VERSION "\n";
}

std::string StartWrongUseText(const std::string& problem) {
    return "velloran: " + problem + " (Hilfe: velloran --help).\n";
}

std::string UnknownStartOptionText(const std::string& option) {
    return "Unbekannte Option " + Quoted(option);
}

std::string ModeMissingText() {
    return "Die Option --mode braucht einen Modus: rename, renumber oder cache";
}

std::string UnknownModeText(const std::string& mode) {
    return "Unbekannter Modus " + Quoted(mode) + ", bekannt sind rename, renumber und cache";
}

std::string GivenFilesWaitingText(std::size_t files, std::size_t folders,
                                  std::string_view separator) {
    std::string given;
    if (files > 0) given = FilesText(files, separator);
    if (files > 0 && folders > 0) given += " und ";
    if (folders > 0) given += GroupedNumber(folders, separator) + " Ordner";
    return "Beim Start übergeben: " + given + ". Sie warten auf einen Modus: wählen Sie unter „" +
           std::string(FormControl("RadioGroup1").text) +
           "“, was mit ihnen geschehen soll; die Vorschau zeigt dann, was aus ihnen wird, bevor "
           "etwas umbenannt wird.";
}

std::string NothingGivenForModeText(int item) {
    return "Unter dem beim Start Übergebenen ist nichts für „" + ItemText(item) + "“" +
           (item == kCacheItem ? " (keine cache.ini)" : " (keine Datei)") +
           "; es wartet auf einen anderen Modus.";
}

}  // namespace velloran
