/*
 * Gives each refusal its text through a switch without a default, so that a compiler that checks
 * enum switches can report a reason added without one.
 */
#include "core/plan/refusal_text.h"

#include "core/core_texts.h"

namespace velloran {

std::string RefusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::ChosenTwice:
            return TextOf(CoreText::KeyChosenBefore);
        case Refusal::NameClaimed:
            return TextOf(CoreText::NameClaimed);
        case Refusal::NameKept:
            return TextOf(CoreText::NameKept);
        case Refusal::NameStaysTaken:
            return TextOf(CoreText::NameStaysTaken);
        case Refusal::NameTaken:
            return TextOf(CoreText::NameTaken);
        case Refusal::NotABareName:
            return TextOf(CoreText::NotABareName);
        case Refusal::NameTooLong:
            return TextOf(CoreText::NameTooLongForThePlan);
        case Refusal::OtherVolume:
            return TextOf(CoreText::OtherVolume);
        // Leaves the switch instead of returning, so that None and a value outside the enumeration
        // both end in the general text.
        case Refusal::None:
            break;
    }
    return TextOf(CoreText::Refused);
}

}  // namespace velloran
