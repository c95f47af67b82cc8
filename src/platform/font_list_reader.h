// The system's font list, read on a worker thread while the program builds its windows.
#pragma once

#include <thread>

namespace gusherton {

// Reading the font list (fontconfig's configuration and every font it knows) is the largest single
// step of a Qt program's start, and the list is built once for all threads: read on a worker from
// the moment the application object exists, the first font the main thread measures or draws waits
// only for what is left of it. Qt's font database is thread-safe. Waits for the worker when it goes.
class FontListReader {
public:
    FontListReader();
    FontListReader(const FontListReader&) = delete;
    FontListReader& operator=(const FontListReader&) = delete;

private:
    std::jthread worker_;
};

}  // namespace gusherton
