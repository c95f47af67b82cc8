// The Windows-1252 code page of the 8-bit texts in save files and the settings store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gusherton {

// Every byte decodes: 0x80-0x9F to their Windows-1252 characters, and the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) to U+0081, U+008D, U+008F, U+0090, U+009D.
std::string Cp1252ToUtf8(std::string_view bytes);
// The inverse. A character with no byte, and each invalid UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view text);

// One character each way; a code point with no byte gives nullopt.
char32_t Cp1252ByteToCodePoint(unsigned char byte);
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);

// The characters a name the program stores may hold (a graph set's name in a save file, a player's
// name in the high-score table): every character with a byte of the code page but the control
// characters (C0, DEL and C1). What one character is to such a name:
enum class NameCharacter {
    Storable,
    Control,  // U+0000..U+001F, U+007F..U+009F
    NoByte,   // any other character the code page has no byte for
};
NameCharacter StoredNameCharacter(char32_t codePoint);

}  // namespace gusherton
