#pragma once

#include <string>
#include <string_view>
#include <utility>

// The text of a list of --files-from as the program holds paths, by the
// mark at its start (a byte order mark, as Windows editors and PowerShell
// write one): a UTF-8 list without its mark; a UTF-16 one, little or big
// endian, as UTF-8 (an unpaired surrogate, which a Windows name may hold, as
// WTF-8 writes it). A list without a mark is taken byte for byte.
namespace velloran::cli {

// Decodes a list as its bytes come, a piece at a time.
class ListText {
public:
    // `list` names the list in a message ("Die Liste liste.txt").
    explicit ListText(std::string list) : list_(std::move(list)) {}

    // The text of the next bytes; empty while the mark is not known yet.
    std::string Add(std::string_view bytes);
    // The rest of the text at the end of the list. Raises RunError for a
    // UTF-16 list that ends in the middle of a code unit.
    std::string Finish();

private:
    enum class Kind { Unknown, Bytes, Utf16Little, Utf16Big };

    std::string Begin();
    std::string Decode(std::string_view bytes);
    std::string FromUtf16(std::string_view bytes);

    std::string list_;
    Kind kind_ = Kind::Unknown;
    std::string start_;           // the first bytes, while the mark is not known
    std::string oddByte_;         // UTF-16: the first byte of a unit cut between pieces
    char32_t highSurrogate_ = 0;  // UTF-16: a high surrogate waiting for its low one
};

// The text of a whole list (ListText).
std::string TextOfList(std::string_view bytes, const std::string& list);

}  // namespace velloran::cli
