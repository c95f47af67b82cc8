#include "charts/add_graph_set_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "numeric/cp1252.h"
#include "platform/window_frames.h"
#include "state/save_file.h"

namespace gusherton {

// Every name the prompt takes fits a save file: each character a save file can hold is one byte there.
static_assert(kGraphSetNameLength <= kMaxSavedTextCharacters);

namespace {

// Refuses any edit that would put a character into the name that a save file cannot hold.
class StorableNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override { return IsStorableGraphSetName(input) ? Acceptable : Invalid; }
};

}  // namespace

bool IsStorableGraphSetName(const QString& name) {
    for (const char32_t c : name.toUcs4()) {
        if (StoredNameCharacter(c) != NameCharacter::Storable) return false;
    }
    return true;
}

AddGraphSetDialog::AddGraphSetDialog(QWidget* parent) : QDialog(parent, kFixedDialogFrame) {
    setObjectName(QStringLiteral("frmAddGS"));
    setWindowTitle(QStringLiteral("Add GraphSet"));
    setModal(true);
    setFixedSize(320, 132);
    auto* label = new QLabel(QStringLiteral("What is the name of the new GraphSet?"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(12, 10, 296, 20);
    txtGSName_ = new QLineEdit(this);
    txtGSName_->setObjectName(QStringLiteral("txtGSName"));
    txtGSName_->setGeometry(12, 34, 296, 24);
    txtGSName_->setMaxLength(kGraphSetNameLength);
    txtGSName_->setValidator(new StorableNameValidator(txtGSName_));
    chkShow_ = new QCheckBox(QStringLiteral("Show at the beginning of every turn"), this);
    chkShow_->setObjectName(QStringLiteral("chkShow"));
    chkShow_->setGeometry(12, 64, 296, 22);
    chkShow_->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(120, 96, 90, 26);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(218, 96, 90, 26);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Escape rejects a QDialog of its own; the Cancel button does the same.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    txtGSName_->setFocus();
}

QString AddGraphSetDialog::Name() const { return txtGSName_->text(); }

bool AddGraphSetDialog::ShowAtStart() const { return chkShow_->isChecked(); }

}  // namespace gusherton
