#include "cli/cli_texts.h"

namespace velloran::cli {

namespace {

std::string ListName(const std::string& source) {
    return source == "-" ? "Die Liste der Standardeingabe" : "Die Liste " + source;
}

}  // namespace

std::string ListEmptyText(const std::string& source) {
    return ListName(source) + " nennt keine Datei";
}

std::string ListCutText(const std::string& source) {
    return ListName(source) +
           " ist UTF-16 (nach ihrer Bytereihenfolge-Marke), aber ihr letztes Zeichen ist "
           "abgeschnitten";
}

}  // namespace velloran::cli
