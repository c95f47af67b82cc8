#pragma once
// The three word lists that plot names are built from ("dat1.dat", "dat2.dat", "dat3.dat" in the
// program's data folder). A list file holds a count line, then one word per line; a plot name is one
// word of each list joined with nothing between them, so any blank is part of a word's line.

#include <array>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gusherton {

inline constexpr int kMaxWordsPerList = 1000;
// The longest word a list gives, in characters; a longer line is cut to it. Three words make a plot name,
// which a save file must be able to hold (kMaxSavedTextCharacters).
inline constexpr size_t kMaxWordCharacters = 255;

// A word list that cannot be used: missing, unreadable, without a count or without words.
class WordListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using WordList = std::vector<std::string>;  // words as UTF-8 text

// Reads a list from the text of its file (8-bit Windows-1252). The first line is the word count
// (leading blanks allowed; digits, then anything); the next lines are the words, each line whole
// with its leading and trailing blanks and only a final carriage return removed, and cut to its first
// kMaxWordCharacters characters when longer. A count above the
// lines present or above 1,000 is lowered to fit; lines after the counted words are ignored.
// Throws WordListError, naming `name`, when the count line is not a number or no word is left.
WordList ParseWordList(std::string_view fileText, const std::string& name);

// Reads the list file `path`; throws WordListError when it cannot be read or is unusable.
WordList ReadWordList(const std::filesystem::path& path);

// The three lists of a data folder, dat1 first.
struct WordLists {
    std::array<WordList, 3> Lists;
};

// Reads "dat1.dat", "dat2.dat" and "dat3.dat" from `folder`; throws WordListError for the first
// that is unusable.
WordLists LoadWordLists(const std::filesystem::path& folder);

}  // namespace gusherton
