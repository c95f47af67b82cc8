// Where the program's bundled data (word lists, pictures, sounds, help) lies.
#pragma once

#include <QString>

namespace gusherton {

// The folder of the bundled data: share/gusherton beside the program's bin folder when installed,
// otherwise the program's own folder (the build tree copies the data next to each executable).
// Nothing is ever written there.
QString DataFolder();

// Points DataFolder() at another folder (tests); an empty text returns to the default.
void SetDataFolder(const QString& folder);

// The full path of a bundled file given by its plain name ("silence.wav"). A name that is empty,
// holds a path separator or is "." or ".." gives an empty text, so no caller can reach outside the folder.
QString DataFilePath(const QString& fileName);

// True when fileName is a plain file name as DataFilePath accepts it.
bool IsPlainFileName(const QString& fileName);

}  // namespace gusherton
