// The amount prompt of a trading screen: a one-line box whose change handler runs on every change of
// its text (typing, pasting and the program's own writes). It cleans the text, lets the screen show
// the preview of the amount, and rewrites the text with thousands separators, the caret at the end.
// The player may type or paste at most kPromptTypedLimit characters; the program's writes are never
// cut.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "numeric/tagged_number.h"

namespace gusherton {

class AmountPrompt : public QLineEdit {
    Q_OBJECT

public:
    // name: the control's name (txtIecPrompt, ...). The box starts with the text "0".
    AmountPrompt(const QString& name, QWidget* parent);

    // Called by the change handler with the amount of the new text, before the text is rewritten.
    void SetPreviewHandler(std::function<void(const TaggedNumber& amount)> handler) { preview_ = std::move(handler); }

    // The program writes the text (the change handler runs when it differs). Never cut, and never
    // held against the player's later edits; a plain setText is checked as typing is.
    void Write(const std::string& text);
    // Runs the change handler on the text as it stands (the start buttons do, after setting the mode).
    void RunChange();
    // The amount OK reads.
    double OkAmount() const;

private:
    void Changed();
    void ProgramWrite(const QString& text);

    std::function<void(const TaggedNumber&)> preview_;
    qsizetype length_ = 1;        // of the text as the change handler left it
    bool programWrites_ = false;  // while the program writes the text
};

}  // namespace gusherton
