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

}  // namespace velloran
