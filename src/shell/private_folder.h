// The per-user folder for the files the program writes of its own accord during a run (the county
// pictures "Countytemp<n>.bmp" and the map-check note). Made fresh for every run and removed, with
// everything in it, when the program ends.
#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;

namespace gusherton {

class PrivateFolder {
public:
    PrivateFolder();
    ~PrivateFolder();  // removes the folder
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Makes a new, empty folder in the user's cache folder (in the temporary folder when there is no
    // usable cache folder). False when neither can be made.
    bool Create();
    bool Exists() const;
    QString Path() const;  // "" before Create and after Remove

    // "<folder>/Countytemp<county>.bmp" for county 1..6 ("" without a folder).
    QString CountyPicturePath(int county) const;
    // Deletes the six county pictures; a picture that is missing is skipped.
    void RemoveCountyPictures();
    // Deletes the folder and everything in it.
    void Remove();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace gusherton
