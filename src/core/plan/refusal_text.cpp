#include "core/plan/refusal_text.h"

namespace velloran {

std::string RefusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::ChosenTwice:
            return "der Schlüssel steht schon in einer früheren Zeile";
        case Refusal::NameClaimed:
            return "eine frühere Datei bekommt diesen Namen";
        case Refusal::NameKept:
            return "eine gewählte Datei trägt diesen Namen und behält ihn";
        case Refusal::NameStaysTaken:
            return "eine gewählte Datei mit diesem Namen bleibt, wie sie ist";
        case Refusal::NameTaken:
            return "der Name ist belegt";
        case Refusal::NotABareName:
            return "kein bloßer Dateiname";
        case Refusal::NameTooLong:
            return "der Name ist länger als 255 Zeichen";
        case Refusal::OtherVolume:
            return "der Zielordner liegt auf einem anderen Datenträger";
        case Refusal::None:
            break;
    }
    return "abgelehnt";
}

}  // namespace velloran
