// Reading the word lists, and the rules the shipped lists keep.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "state/word_lists.h"

namespace gusherton {
namespace {

TEST(WordLists, ReadingRules) {
    struct Case {
        const char* What;
        std::string Text;
        std::vector<std::string> Words;
    };
    std::string many = "1500\n";
    std::vector<std::string> first1000;
    for (int i = 0; i < 1200; ++i) {
        many.append("w").append(std::to_string(i)).append("\n");
        if (i < 1000) first1000.push_back(std::string("w").append(std::to_string(i)));
    }
    std::string longest;
    for (size_t i = 0; i < kMaxWordCharacters; ++i) longest += "\xc3\xa9";
    const Case cases[] = {
        {"plain", "2\nOak\nElm\n", {"Oak", "Elm"}},
        {"a word of the most characters",
         "1\n" + std::string(kMaxWordCharacters, 'x') + "\n",
         {std::string(kMaxWordCharacters, 'x')}},
        {"a longer word cut to them",
         "2\n" + std::string(30000, 'x') + "\nb\n",
         {std::string(kMaxWordCharacters, 'x'), "b"}},
        {"a longer word of 8-bit characters cut to them",
         "1\n" + std::string(kMaxWordCharacters + 9, '\xe9') + "\r\n",
         {longest}},
        {"carriage returns stripped", "2\r\nOak\r\n Hill \r\n", {"Oak", " Hill "}},
        {"blanks kept", "3\n  Red\nRock  \n \n", {"  Red", "Rock  ", " "}},
        {"count 3, five lines", "3\na\nb\nc\nd\ne\n", {"a", "b", "c"}},
        {"count above the lines present", "5\na\nb\n", {"a", "b"}},
        {"no final line end", "2\na\nb", {"a", "b"}},
        {"count with blanks and trailing text", "  2 words\na\nb\n", {"a", "b"}},
        {"count above 1,000", many, first1000},
        {"8-bit characters", "1\nCaf\xe9\n", {"Caf\xc3\xa9"}},
        {"an empty line is a word", "2\n\nb\n", {"", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseWordList(c.Text, "test.dat"), c.Words) << c.What;
}

TEST(WordLists, UnusableListsAreClearErrors) {
    const char* bad[] = {"", "\n", "abc\nOak\n", "-2\nOak\n", "0\nOak\n", "3\n", "3"};
    for (const char* text : bad) {
        try {
            ParseWordList(text, "dat2.dat");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const WordListError& e) {
            EXPECT_NE(std::string(e.what()).find("dat2.dat"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ReadWordList(std::filesystem::path(GUSHERTON_BINARY_DIR) / "no-such-folder" / "dat1.dat"),
                 WordListError);
    EXPECT_THROW(LoadWordLists(std::filesystem::path(GUSHERTON_BINARY_DIR) / "no-such-folder"), WordListError);
}

// The first word of every warning the turn can queue that does not start with a plot name.
const char* const kWarningFirstWords[] = {"Loan", "You", "Repossessed"};

TEST(ShippedWordLists, KeepTheRulesOfTheirFormat) {
    const std::filesystem::path assets = std::filesystem::path(GUSHERTON_SOURCE_DIR) / "assets";
    const WordLists lists = LoadWordLists(assets);
    for (int k = 0; k < 3; ++k) {
        const std::filesystem::path file = assets / ("dat" + std::to_string(k + 1) + ".dat");
        SCOPED_TRACE(file.string());
        // The count line matches the words exactly, and every word is printable ASCII without
        // commas or quotes (a comma would end an item where the spoken messages read the list).
        std::string text;
        {
            std::ifstream in(file, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        size_t lines = 0;
        for (char ch : text) lines += ch == '\n' ? 1 : 0;
        const WordList& words = lists.Lists[static_cast<size_t>(k)];
        EXPECT_EQ(text.substr(0, text.find('\n')), std::to_string(words.size()));
        EXPECT_EQ(lines, words.size() + 1);
        EXPECT_GE(words.size(), 30u);
        EXPECT_LE(words.size(), 1000u);
        std::set<std::string> seen;
        for (const std::string& w : words) {
            EXPECT_FALSE(w.empty());
            EXPECT_TRUE(seen.insert(w).second) << "twice: " << w;
            for (char ch : w) {
                EXPECT_TRUE(ch >= 0x20 && ch <= 0x7E) << w;
                EXPECT_TRUE(ch != ',' && ch != '"' && ch != '\'') << w;
            }
            // Names read "Cedar Creek Ranch": the first word starts the name, the others bring
            // their own single leading blank; no blank at any word's end.
            EXPECT_NE(w.back(), ' ') << w;
            if (k == 0) {
                EXPECT_TRUE(w[0] >= 'A' && w[0] <= 'Z') << w;
            } else {
                EXPECT_EQ(w[0], ' ') << w;
                EXPECT_TRUE(w[1] >= 'A' && w[1] <= 'Z') << w;
            }
        }
    }
    // No word repeats across the lists, so no name says a word twice.
    std::set<std::string> all;
    for (const auto& list : lists.Lists)
        for (const std::string& w : list) all.insert(w[0] == ' ' ? w.substr(1) : w);
    size_t total = 0;
    for (const auto& list : lists.Lists) total += list.size();
    EXPECT_EQ(all.size(), total);
}

// The spoken messages split a warning after the first dat1 item (the count line included) that
// begins it. That must find a plot name's own first word, and never cut into another warning.
TEST(ShippedWordLists, SplitSpokenWarningsOnlyAtAPlotNamesFirstWord) {
    const std::filesystem::path assets = std::filesystem::path(GUSHERTON_SOURCE_DIR) / "assets";
    const WordLists lists = LoadWordLists(assets);
    const WordList& first = lists.Lists[0];
    std::vector<std::string> items = {std::to_string(first.size())};
    items.insert(items.end(), first.begin(), first.end());
    auto splitAt = [&](const std::string& text) -> std::string {
        for (const std::string& item : items)
            if (text.compare(0, item.size(), item) == 0) return item;
        return {};
    };
    for (const char* warning : kWarningFirstWords) {
        for (const std::string& w : first)
            EXPECT_NE(std::string(warning).rfind(w, 0), 0u) << w << " begins " << warning;
        EXPECT_EQ(splitAt(std::string(warning) + " has been paid off."), "");
    }
    for (const std::string& a : first)
        for (const std::string& b : first)
            if (a != b) { EXPECT_NE(b.rfind(a, 0), 0u) << a << " begins " << b; }
    for (const std::string& a : first)
        for (const std::string& b : lists.Lists[1])
            EXPECT_EQ(splitAt(a + b + lists.Lists[2][0] + " in Mills County has been depleted."), a);
}

}  // namespace
}  // namespace gusherton
