#include "trading/amount_prompt.h"

#include <QValidator>

#include "trading/prompt_reading.h"

namespace gusherton {

namespace {

// Refuses what the player types or pastes when it would make the text longer than the limit; a text
// the program wrote longer than that may still be shortened. The box's text has already changed when
// the validator runs, so the length before is kept apart. The program's own writes are always
// accepted: the box validates setText too, and a write it found invalid would leave it taking the
// next over-long edit without undoing it.
class TypedLimit final : public QValidator {
public:
    TypedLimit(QObject* parent, const qsizetype& lengthBefore, const bool& programWrites)
        : QValidator(parent), lengthBefore_(lengthBefore), programWrites_(programWrites) {}
    State validate(QString& input, int&) const override {
        if (programWrites_) return Acceptable;
        return input.size() > kPromptTypedLimit && input.size() > lengthBefore_ ? Invalid : Acceptable;
    }

private:
    const qsizetype& lengthBefore_;
    const bool& programWrites_;
};

}  // namespace

AmountPrompt::AmountPrompt(const QString& name, QWidget* parent) : QLineEdit(QStringLiteral("0"), parent) {
    setObjectName(name);
    setValidator(new TypedLimit(this, length_, programWrites_));
    connect(this, &QLineEdit::textChanged, this, [this] { Changed(); });
}

void AmountPrompt::Write(const std::string& text) { ProgramWrite(QString::fromStdString(text)); }

void AmountPrompt::ProgramWrite(const QString& text) {
    // The change handler's rewrite runs inside the write: the flag is restored, not cleared.
    const bool outer = programWrites_;
    programWrites_ = true;
    setText(text);
    programWrites_ = outer;
}

void AmountPrompt::RunChange() { Changed(); }

double AmountPrompt::OkAmount() const { return gusherton::OkAmount(text().toStdString()); }

void AmountPrompt::Changed() {
    const PromptReading reading = ReadPrompt(text().toStdString());
    if (preview_) preview_(reading.Amount);
    const QString shown = QString::fromStdString(reading.Shown);
    // Writing the same text again changes nothing and raises no further change.
    if (text() != shown) ProgramWrite(shown);
    setCursorPosition(static_cast<int>(text().size()));
    length_ = text().size();
}

}  // namespace gusherton
