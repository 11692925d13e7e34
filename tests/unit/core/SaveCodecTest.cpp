// The outer layers of a save file (Base64 over UTF-8) and the date text of records.
#include <gtest/gtest.h>

#include "core/DateText.h"
#include "core/SaveCodec.h"

namespace {

// Three bytes make four characters, and one or two bytes left over are padded with == or =. The
// last vector has bytes above 7F, which must be taken as unsigned, and gives the / of the standard
// alphabet.
TEST(SaveCodec, Base64MatchesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\x3f", "//4/"},
    };
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(SaveCodec::Base64Encode(plain), encoded);
        EXPECT_EQ(SaveCodec::Base64Decode(encoded), std::optional<std::string>(plain));
    }
}

// Refused are wrong or missing padding, padding before the end, the - and _ of the URL alphabet
// and a byte outside ASCII.
TEST(SaveCodec, RejectsTextThatIsNotStandardBase64) {
    const char* bad[] = {"Zg=", "Zg", "Z===", "Zm9v=", "Zg==Zg==", "Zm-v", "Zm_v", "Zm9v\x80", "=Zg="};
    for (const char* b : bad) EXPECT_FALSE(SaveCodec::Base64Decode(b)) << b;
    // Line breaks that an editor adds are not worth losing a save over.
    EXPECT_EQ(SaveCodec::Base64Decode("Zm9v\r\nYmFy\n"), std::optional<std::string>("foobar"));
}

// The outer text and the bytes inside the Base64 are both checked, so a file fails if either is
// not valid UTF-8: a lone C3 outside, an overlong slash or a surrogate inside.
TEST(SaveCodec, DecodeChecksBothUtf8Layers) {
    const std::string json = "{\"namePlayer\":\"Пилот\"}";
    const std::string file = SaveCodec::Encode(json);
    EXPECT_EQ(SaveCodec::Decode(file), json);
    EXPECT_EQ(file.find('\n'), std::string::npos);
    EXPECT_FALSE(SaveCodec::Decode(SaveCodec::Base64Encode("{\"a\":\"\xC0\xAF\"}"))) << "overlong form";
    EXPECT_FALSE(SaveCodec::Decode(SaveCodec::Base64Encode("\xED\xA0\x80"))) << "surrogate";
    EXPECT_FALSE(SaveCodec::Decode("\xC3"));
    EXPECT_EQ(SaveCodec::Decode("\xEF\xBB\xBF" + file), json) << "a byte-order mark is tolerated";
}

// F4 90 80 80 lies above U+10FFFF, E0 80 80 is an overlong form and E2 82 lacks its last byte.
// SanitizeUtf8 replaces the bad byte and keeps its neighbours.
TEST(SaveCodec, Utf8Validation) {
    const std::pair<const char*, bool> cases[] = {
        {"plain", true},         {"Пилот", true}, {"\xF0\x9F\x9A\x80", true}, {"\xF4\x90\x80\x80", false},
        {"\xE0\x80\x80", false}, {"\x80", false}, {"\xE2\x82", false},        {"\xFF", false},
    };
    for (auto [bytes, valid] : cases) EXPECT_EQ(SaveCodec::IsValidUtf8(bytes), valid) << bytes;
    EXPECT_EQ(SaveCodec::SanitizeUtf8("a\xFFz"), "a\xEF\xBF\xBDz");
}

// The form is month, day, year with zero-padded parts and a 24-hour clock. Parse refuses the
// looser forms below and checks the calendar, so February 30 fails while February 29 of 2024
// passes.
TEST(DateText, WritesOneFixedFormAndParsesItBackToTheSecond) {
    const DateTime times[] = {DateTime::FromCivil(2026, 1, 2, 3, 4, 5), DateTime::FromCivil(1999, 12, 31, 23, 59, 59),
                              DateTime::FromCivil(2024, 2, 29, 0, 0, 0)};
    for (DateTime t : times) EXPECT_EQ(DateText::Parse(DateText::Write(t)), t);
    EXPECT_EQ(DateText::Write(DateTime::FromCivil(2026, 1, 2, 3, 4, 5)), "01/02/2026 03:04:05");
    const char* bad[] = {"",
                         "1/2/2026 3:04:05",
                         "02/30/2026 00:00:00",
                         "13/01/2026 00:00:00",
                         "01/02/2026 24:00:00",
                         "01-02-2026 03:04:05",
                         "01/02/2026 03:04:05 PM"};
    for (const char* b : bad) EXPECT_FALSE(DateText::Parse(b)) << b;
}

}  // namespace
