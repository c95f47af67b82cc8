// Message boxes, the input box and the file dialogs, as the game's handlers ask for them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace gusherton {

// The button sets of a message box; the first button of each is its default.
enum class MsgBoxButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgBoxIcon { None, Critical, Question, Exclamation, Information };
enum class MsgBoxResult { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// Flag values of a file dialog request.
inline constexpr int kFileDialogOverwritePrompt = 2;   // ask before a save replaces a file
inline constexpr int kFileDialogHideReadOnly = 4;      // no read-only check box (the dialogs never show one)
inline constexpr int kFileDialogFileMustExist = 4096;  // accept only an existing file

struct FileDialogRequest {
    QString Title;
    // Pairs of description and patterns joined by "|":
    // "Gusherton! Save Files (*.sav)|*.sav|All Files (*.*)|*.*".
    QString Filter;
    int Flags = 0;
    // Added to a typed name that has no extension ("sav"); "" adds none.
    QString DefaultSuffix;
    // Where the dialog opens; "" for the dialog's own choice.
    QString Folder;
    // What the list's type column calls a file that the first filter offers ("Gusherton game"), in
    // place of the desktop's guess from its extension; "" leaves the desktop's name.
    QString FileType;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box showing text exactly as given (plain text, line breaks kept).
    virtual MsgBoxResult MsgBox(const QString& text, MsgBoxButtons buttons, MsgBoxIcon icon, const QString& title) = 0;
    // The input box: the typed text, or nullopt when the player cancels.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // The open and save dialogs: the chosen file's full path, or nullopt when the player cancels.
    virtual std::optional<QString> ShowOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> ShowSave(const FileDialogRequest& request) = 0;
};

// The "|"-joined filter in the toolkit's form: one "Description (patterns)" entry per pair,
// the description kept as it stands when it already ends in its patterns in parentheses, the
// patterns appended otherwise ("Gusherton! Save Files (*.sav);;All Files (*.*)").
QStringList ToQtFilterList(const QString& filter);
QString ToQtFilter(const QString& filter);

}  // namespace gusherton
