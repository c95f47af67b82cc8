/*
 * Turns the three plot-name list files into vectors of UTF-8 words. LoadWordLists reads each file
 * whole, in binary, through ReadWordList. ParseWordList then splits the text into lines with
 * NextLine, reads the count from the first line and takes that many following lines as words.
 * Every failure surfaces as a WordListError that names the file.
 */
#include "state/word_lists.h"

#include <fstream>
#include <sstream>

#include "numeric/cp1252.h"

namespace gusherton {
namespace {

// The next line of `text` from `pos` (without its line feed and a final carriage return); false at
// the end of the text.
bool NextLine(std::string_view text, size_t& pos, std::string_view& line) {
    // A text ending in a line feed gives no empty line after it: "a\n" and "a" each give the
    // single line "a".
    if (pos >= text.size()) return false;
    const size_t end = text.find('\n', pos);
    line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

}  // namespace

WordList ParseWordList(std::string_view fileText, const std::string& name) {
    size_t pos = 0;
    std::string_view line;
    if (!NextLine(fileText, pos, line)) throw WordListError("The word list " + name + " is empty.");
    // The count: blanks, then a whole number.
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size() || line[i] < '0' || line[i] > '9')
        throw WordListError("The word list " + name + " does not start with its word count.");
    long count = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        count = count * 10 + (line[i] - '0');
        // Once past 1,000 the value is held at 1,001, so a count line of any length cannot
        // overflow the long; "250000" ends as 1,000.
        if (count > kMaxWordsPerList) count = kMaxWordsPerList + 1;  // clamped below; stops overflow
    }
    if (count > kMaxWordsPerList) count = kMaxWordsPerList;

    WordList words;
    words.reserve(static_cast<size_t>(count));
    // Reading stops at the end of the text when fewer lines than counted are present. A count of 0
    // leaves the list empty, which throws below.
    while (static_cast<long>(words.size()) < count && NextLine(fileText, pos, line))
        words.push_back(Cp1252ToUtf8(line.substr(0, kMaxWordCharacters)));
    if (words.empty()) throw WordListError("The word list " + name + " holds no words.");
    return words;
}

WordList ReadWordList(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw WordListError("The word list " + name + " could not be opened (" + path.string() + ").");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw WordListError("The word list " + name + " could not be read (" + path.string() + ").");
    return ParseWordList(text.str(), name);
}

WordLists LoadWordLists(const std::filesystem::path& folder) {
    WordLists lists;
    // The lists are read in turn, so a failing dat1 stops before dat2 is opened.
    for (int k = 0; k < 3; ++k)
        lists.Lists[static_cast<size_t>(k)] = ReadWordList(folder / ("dat" + std::to_string(k + 1) + ".dat"));
    return lists;
}

}  // namespace gusherton
