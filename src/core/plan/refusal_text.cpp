#include "core/plan/refusal_text.h"

namespace velloran {

std::string RefusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::ChosenTwice:
            return "dieselbe Datei ist schon einmal gewählt";
        case Refusal::NameClaimed:
            return "eine frühere Datei bekommt diesen Namen";
        case Refusal::NameKept:
            return "eine gewählte Datei trägt diesen Namen und behält ihn";
        case Refusal::NameStaysTaken:
            return "eine gewählte Datei mit diesem Namen bleibt, wie sie ist";
        case Refusal::NotABareName:
            return "kein bloßer Dateiname";
        case Refusal::None:
            break;
    }
    return "abgelehnt";
}

}  // namespace velloran
