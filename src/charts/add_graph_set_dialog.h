// frmAddGS: asks the name of a new graph set and whether to show it at the beginning of every turn.
// Made afresh each time it is shown (an empty name, the box ticked); its opener destroys it when it closes.
//
// The name takes at most 16 characters, as typed; it may be empty. Only characters a save file can
// hold are taken (those of Windows-1252, control characters excepted), so a name reads back from the
// file exactly as it was typed.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;

namespace gusherton {

inline constexpr int kGraphSetNameLength = 16;

// True when every character of the name may stand in a stored name (StoredNameCharacter,
// numeric/cp1252.h): a character with a Windows-1252 byte that is no control character.
bool IsStorableGraphSetName(const QString& name);

class AddGraphSetDialog : public QDialog {
    Q_OBJECT

public:
    explicit AddGraphSetDialog(QWidget* parent);

    QString Name() const;
    bool ShowAtStart() const;
    QLineEdit* NameBox() const { return txtGSName_; }
    QCheckBox* ShowBox() const { return chkShow_; }

private:
    QLineEdit* txtGSName_ = nullptr;
    QCheckBox* chkShow_ = nullptr;
};

}  // namespace gusherton
