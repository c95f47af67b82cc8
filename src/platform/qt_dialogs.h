// The dialogs on Qt Widgets.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace gusherton {

class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    // The window the dialogs are modal to (the main window once it exists).
    void SetParent(QWidget* parent) { parent_ = parent; }

    MsgBoxResult MsgBox(const QString& text, MsgBoxButtons buttons, MsgBoxIcon icon, const QString& title) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    // In the file dialogs a pattern "*.*" stands for every file, as the filter text means it,
    // and is offered as "*" so that names without an extension show too.
    std::optional<QString> ShowOpen(const FileDialogRequest& request) override;
    std::optional<QString> ShowSave(const FileDialogRequest& request) override;

private:
    std::optional<QString> ShowFileDialog(const FileDialogRequest& request, bool save);
    // The window a dialog stands over: the open modal window, else the main window while it is shown,
    // else the active window.
    QWidget* Owner() const;
    QPointer<QWidget> parent_;
};

}  // namespace gusherton
