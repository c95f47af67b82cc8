#include "numeric/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace gusherton {
namespace {

TEST(Cp1252, EveryByteDecodesAndEncodesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, HighBytesMapToTheirCharacters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x41, "A"},
        {0x00, ""},
        {0x80, "\u20AC"},
        {0x82, "\u201A"},
        {0x85, "\u2026"},
        {0x8A, "\u0160"},
        {0x8C, "\u0152"},
        {0x8E, "\u017D"},
        {0x91, "\u2018"},
        {0x92, "\u2019"},
        {0x93, "\u201C"},
        {0x94, "\u201D"},
        {0x96, "\u2013"},
        {0x97, "\u2014"},
        {0x99, "\u2122"},
        {0x9F, "\u0178"},
        {0xA0, "\u00A0"},
        {0xA9, "\u00A9"},
        {0xE9, "\u00E9"},
        {0xFF, "\u00FF"},
        // The five bytes the code page leaves undefined keep their C1 control character.
        {0x81, "\xC2\x81"},
        {0x8D, "\xC2\x8D"},
        {0x8F, "\xC2\x8F"},
        {0x90, "\xC2\x90"},
        {0x9D, "\xC2\x9D"},
    };
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        const std::string utf8 = c.byte == 0 ? std::string(1, '\0') : std::string(c.utf8);
        EXPECT_EQ(Cp1252ToUtf8(byte), utf8) << static_cast<int>(c.byte);
        EXPECT_EQ(Utf8ToCp1252(utf8), byte) << static_cast<int>(c.byte);
    }
}

TEST(Cp1252, UnmappableAndInvalidTextBecomesQuestionMarks) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"\u0100", "?"},            // no byte for it
        {"\u20AC\u4E2D", "\x80?"},  // euro sign, then a CJK character
        {"\U0001F600x", "?x"},      // outside the basic plane
        {"\xC2\x80", "?"},          // U+0080: byte 0x80 is the euro sign
        {"\xC2\x9E", "?"},          // U+009E is not one of the five (byte 0x9E is z with caron)
        {"a\x80"
         "b",
         "a?b"},                    // stray continuation byte
        {"\xC3", "?"},              // cut-off sequence at the end
        {"\xC3(", "?("},            // lead byte without its continuation
        {"\xC0\xAF", "??"},         // overlong form: invalid lead, stray continuation
        {"\xE0\x80\xAF", "?"},      // overlong three-byte form
        {"\xED\xA0\x80", "?"},      // UTF-16 surrogate
        {"\xF4\x90\x80\x80", "?"},  // above U+10FFFF
        {"\xFF", "?"},
        {"caf\xC3\xA9 \xE2\x80\x94 ok", "caf\xE9 \x97 ok"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(Cp1252ByteToCodePoint(0x9E), U'\u017E');
    EXPECT_EQ(Cp1252ByteToCodePoint(0x9D), U'\u009D');
    EXPECT_FALSE(CodePointToCp1252(U'\u0080').has_value());
    EXPECT_FALSE(CodePointToCp1252(0x110000).has_value());
}

// The characters a stored name may hold: the code page's, but no control character (C1 neither,
// though the code page keeps a byte for five of them).
TEST(Cp1252, StoredNameCharacters) {
    const struct {
        char32_t c;
        NameCharacter kind;
    } cases[] = {
        {U'A', NameCharacter::Storable},   {U' ', NameCharacter::Storable},   {U':', NameCharacter::Storable},
        {0x00E9, NameCharacter::Storable}, {0x20AC, NameCharacter::Storable}, {0x00A0, NameCharacter::Storable},
        {0x0000, NameCharacter::Control},  {0x0009, NameCharacter::Control},  {0x001F, NameCharacter::Control},
        {0x007F, NameCharacter::Control},  {0x0081, NameCharacter::Control},  {0x0085, NameCharacter::Control},
        {0x009F, NameCharacter::Control},  {0x0101, NameCharacter::NoByte},   {0x4E2D, NameCharacter::NoByte},
        {0x1F600, NameCharacter::NoByte},
    };
    for (const auto& c : cases) EXPECT_EQ(StoredNameCharacter(c.c), c.kind) << static_cast<unsigned>(c.c);
}

}  // namespace
}  // namespace gusherton
