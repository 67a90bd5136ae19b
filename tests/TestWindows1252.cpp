// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    // All 256 byte values are built in order. The size check requires exactly one character per
    // byte, including the bytes the code page leaves unmapped, before encode is asked to give the
    // same bytes back.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = Windows1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Windows1252::encode(text), all);
}

TEST(Windows1252, MapsTheHighControlRangeAsWindowsDoes)
{
    struct Case
    {
        unsigned char byte;
        char16_t ch;
    };
    // The cases mix bytes the code page maps to other characters, bytes that pass through as the
    // same-numbered control code point, and ordinary bytes.
    const Case cases[] = {
        {0x80, u'€'}, {0x81, 0x0081}, {0x85, u'…'}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x93, u'“'}, {0x9D, 0x009D}, {0x9F, u'Ÿ'}, {0xA0, 0x00A0}, {0xE7, u'ç'},   {0x41, u'A'},
    };
    for (const Case& c : cases) {
        // Each case is checked in both directions, and the byte is streamed so a failure shows
        // which case failed.
        EXPECT_EQ(Windows1252::toUnicode(c.byte), c.ch) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(Windows1252::encodeChar(c.ch)), c.byte) << int(c.byte);
    }
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeOneQuestionMark)
{
    EXPECT_EQ(Windows1252::encode(u"a\u4E2Db"), QByteArray("a?b"));
    // U+1F600 is two UTF-16 units (a surrogate pair), yet it must become a single '?'.
    EXPECT_EQ(Windows1252::encode(u"x\U0001F600y"), QByteArray("x?y"));
    EXPECT_FALSE(Windows1252::canEncode(u'\u4E2D'));
    EXPECT_TRUE(Windows1252::canEncode(u'ã'));
}
