#include "window_logic/window_texts.h"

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

}  // namespace velloran
