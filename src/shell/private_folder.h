// The per-user folder for the files the program writes of its own accord during a run (the county
// pictures "Countytemp<n>.bmp" and the map-check note). Made fresh for every run and removed, with
// everything in it, when the program ends.
//
// A run that is killed or crashes cannot remove its folder, so every folder says whose it is: its
// name is "run-<process id>-<six random characters>", and its owner holds an exclusive lock on the
// file "owner.lock" inside it for as long as the folder is in use. The next run removes the folders
// whose owner is gone.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

namespace gusherton {

class PrivateFolder {
public:
    PrivateFolder();
    ~PrivateFolder();  // removes the folder
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Removes the folders that runs which are gone left in the user's cache folder, then makes a new,
    // empty folder there (in the temporary folder when there is no usable cache folder). False when
    // neither can be made. The folders it makes on the way to the cache folder go with Remove, each
    // once it is empty.
    bool Create();
    // The same in `parent`, without a fallback.
    bool CreateIn(const QString& parent);
    bool Exists() const;
    QString Path() const;  // "" before Create and after Remove

    // "<folder>/Countytemp<county>.bmp" for county 1..6 ("" without a folder).
    QString CountyPicturePath(int county) const;
    // Deletes the six county pictures; a picture that is missing is skipped.
    void RemoveCountyPictures();
    // Deletes the folder and everything in it, then those of the folders that Create made on the way to
    // it that are empty; a folder that was there before Create, or that holds anything else, stays.
    void Remove();

    // Removes from `parent` the private folders whose owner is gone: a folder named as above (a real
    // folder, not a link, and the user's own) whose lock no process holds, or, when it has no lock
    // file yet, whose process no longer exists. Anything else is left alone. Gives the number removed.
    static int RemoveStaleFolders(const QString& parent);

private:
    // Removes the given folders, innermost first, up to the first one that is not empty.
    static void RemoveEmptyFolders(const QStringList& innermostFirst);

    std::unique_ptr<QTemporaryDir> dir_;
    // The folders Create made on the way to the cache folder, innermost first.
    QStringList madeParents_;
    int lockFd_ = -1;
};

}  // namespace gusherton
