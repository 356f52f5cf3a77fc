#include "cli/cli_texts.h"

namespace velloran::cli {

std::string ListCutText(const std::string& list) {
    return list +
           " wird nicht gelesen: sie ist UTF-16 (nach ihrer Bytereihenfolge-Marke), aber ihr "
           "letztes Zeichen ist abgeschnitten";
}

}  // namespace velloran::cli
