#include "core/run/no_replace_rename.h"

namespace velloran {

SystemError RenameWithoutReplacing(FolderHandle& folder, std::string_view from,
                                   std::string_view to) {
    const RenameAnswer answer = folder.Rename(from, to);
    switch (answer.status) {
        case RenameStatus::Done:
            return kNoError;
        case RenameStatus::Refused:
            return answer.error;
        case RenameStatus::NoReplaceUnsupported:
            break;
    }
    if (const SystemError error = folder.Link(from, to); error != kNoError) return error;
    const SystemError error = folder.Remove(from);
    if (error == kNoError) return kNoError;
    folder.Remove(to);  // the file keeps its one old name
    return error;
}

}  // namespace velloran
